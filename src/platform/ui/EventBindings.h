#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

class Script;

// What a UI element does when the pointer acts on it: for each event an ordered list of
// bindings, all run in order. A binding runs a script's public operation, switches an object on
// or off, or calls a handler of a component's own. Bindings run whatever the time scale; each is
// skipped once its target is destroyed. The EventSystem delivers events only to an active
// element with this component enabled, and, where the element has a Button, only while it is
// clickable.
class EventBindings final : public Component {
public:
    struct Binding {
        // "Garage.StartFreeDrive" for an operation (the console finds buttons by it),
        // "SetActive PATH true|false" for an activation, the caller's text for a handler.
        std::string label;
        RefBase target;  // the script, object or component acted on
        std::function<void()> action;
    };

    // Binds the public operation of the script that its reflect() declares under that name. An
    // unknown name binds nothing, asserts in debug and says so in the log.
    void bindOperation(PointerEventType event, Script& script, std::string_view operation);
    // Binds switching an object on or off.
    void bindSetActive(PointerEventType event, Ref<SceneObject> target, bool on);
    // Binds a handler of a component's own (a script's pointer handling), skipped once the
    // component is destroyed.
    void bindHandler(PointerEventType event, Component& owner, std::string label, std::function<void()> action);

    const std::vector<Binding>& bindings(PointerEventType event) const { return lists_[index(event)]; }
    bool isBound(PointerEventType event, std::string_view label) const;

    // Runs the event's bindings in order. A binding added meanwhile runs from the next event on.
    void run(PointerEventType event) const;

private:
    static std::size_t index(PointerEventType e) { return static_cast<std::size_t>(e); }
    std::array<std::vector<Binding>, 5> lists_;
};

}  // namespace platform
