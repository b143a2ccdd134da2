#pragma once
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class InputField;
class Text3D;
}  // namespace platform

namespace garage {

// The player's number-plate text, drawn on both plates, in the garage and on the world car.
class SaveField final : public platform::Script {
public:
    std::string_view className() const override { return "SaveField"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::InputField> inputText;  // garage only
    std::string tutorialText;                       // the text last loaded or saved
    platform::Ref<platform::Text3D> protext;   // front plate
    platform::Ref<platform::Text3D> protext2;  // rear plate

    // Saves the typed text and shows it on the car; the paid plate change (Spoilers.PlakaDegis) calls it.
    void SaveThis();

protected:
    void start() override;
};

}  // namespace garage
