#pragma once
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class InputField;
class Text3D;
}  // namespace platform

namespace garage {

// The player's back-window text, drawn as one 3D text, in the garage and on the world car.
class SaveField2 final : public platform::Script {
public:
    std::string_view className() const override { return "SaveField2"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::InputField> inputText;  // garage only
    std::string tutorialText;                       // the text last loaded or saved
    platform::Ref<platform::Text3D> protext;

    // Saves the typed text and shows it on the car; bound to its button; free.
    void SaveThis();

protected:
    void start() override;
};

}  // namespace garage
