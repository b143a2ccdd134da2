#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace app {

class ConsoleArgs;
class ConsoleContext;

// What a property reads: the object at the PATH, or what a followed reference points at. `focus`
// is the component or material a reference points at (null for an object), and a property reads
// the focus's own value first. Only a material has no object.
struct PropertyTarget {
    platform::SceneObject* owner = nullptr;
    platform::Handled* focus = nullptr;

    // The object; throws for a material, which has only a colour.
    platform::SceneObject& object() const;
    // The focus when it is a T, else the object's first T (null for none, or for a material).
    template <class T>
    T* part() const;
};

// The console's commands and `get` properties by name. Every module that brings commands adds
// them in one registration function that the console calls when it is built (see Console.cpp):
//
//   void registerCarCommands(ConsoleRegistry& r) {
//       r.addCommand("drive", "drive throttle|brake|steer|handbrake VALUE",
//                    [](ConsoleContext& c, const ConsoleArgs& a) { ... c.print(...); });
//       r.addProperty("speed", [](const PropertyTarget& t) { return ConsoleFormat::number(...); });
//   }
//
// A handler throws ConsoleError with one line naming the problem; it prints through the
// context, one value per line. Adding a name that exists replaces it, so the window can give
// `screenshot` its real meaning over the headless one.
class ConsoleRegistry {
public:
    // args are the words after the command word.
    using Command = std::function<void(ConsoleContext&, const ConsoleArgs&)>;
    // Returns the value as printed; throws ConsoleError when the target has no such part.
    using Property = std::function<std::string(const PropertyTarget&)>;

    struct CommandEntry {
        std::string usage;  // the command as the help and usage errors show it
        Command run;
    };

    void addCommand(std::string name, std::string usage, Command run);
    void addProperty(std::string name, Property read);

    const CommandEntry* command(std::string_view name) const;
    const Property* property(std::string_view name) const;

private:
    std::map<std::string, CommandEntry, std::less<>> commands_;
    std::map<std::string, Property, std::less<>> properties_;
};

template <class T>
T* PropertyTarget::part() const {
    if (auto* t = dynamic_cast<T*>(focus)) return t;
    return owner ? owner->template get<T>() : nullptr;
}

}  // namespace app
