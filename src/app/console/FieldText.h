#pragma once
#include <cstddef>
#include <string>

#include "platform/reflect/Reflection.h"

namespace platform {
class SceneObject;
}

namespace app {

class ConsoleArgs;
class ConsoleContext;

// A script field as the console prints and parses it. A reference prints the path of the object
// it points at (a component's object), a material's name, or "none".
class FieldText {
public:
    static std::string read(const platform::Reflection::Field& field);
    // Sets the field from argument `first` on: one word for a number or boolean, "x y z", "r g b a",
    // the rest of the line for a text, and a console PATH or "none" for a reference.
    static void write(const platform::Reflection::Field& field, const ConsoleArgs& args, std::size_t first,
                      const ConsoleContext& context);

    // The object a reference target belongs to: itself, or a component's object; null otherwise.
    static platform::SceneObject* owner(platform::Handled* target);
};

}  // namespace app
