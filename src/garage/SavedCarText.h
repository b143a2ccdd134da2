#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/scene/Handle.h"

namespace platform {
class Engine;
class InputField;
class Text3D;
}  // namespace platform

namespace garage {

using CarTexts = std::initializer_list<platform::Ref<platform::Text3D>>;

// A text the player types for the car (the plate, the back-window text), kept under one text key
// and drawn by 3D texts on the car in every scene.
// Scene start: shows the saved text on the car and, in the garage, opens the field with it.
// Returns the saved text.
std::string showSavedCarText(platform::Engine& engine, std::string_view key,
                             const platform::Ref<platform::InputField>& field, CarTexts texts);
// Saves what the field holds and shows the text read back from the store. Returns the typed text.
std::string saveTypedCarText(platform::Engine& engine, std::string_view key,
                             const platform::Ref<platform::InputField>& field, CarTexts texts);

}  // namespace garage
