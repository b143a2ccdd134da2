#pragma once
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class InputField;
class Text3D;
}  // namespace platform

namespace garage {

// A text the player types in the garage and sees on the car, in the garage and on the world car,
// kept under its own prefs key. The plate draws it twice (front and rear), the back window once.
class CarTextField : public platform::Script {
public:
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::InputField> inputText;  // garage only
    std::string tutorialText;                       // the text last loaded or saved
    platform::Ref<platform::Text3D> protext;        // the plate's front, or the back window
    platform::Ref<platform::Text3D> protext2;       // the plate's rear; unused on the back window

    // Saves the typed text and shows it on the car.
    void SaveThis();

protected:
    CarTextField(std::string_view key, bool twoTexts) : key_(key), twoTexts_(twoTexts) {}
    void start() override;

private:
    std::string_view key_;  // the prefs key the text is kept under
    bool twoTexts_;         // protext2 is drawn too (and reflected)
};

// The player's number-plate text, drawn on both plates. The paid plate change
// (Spoilers.PlakaDegis) calls SaveThis.
class PlateTextField final : public CarTextField {
public:
    PlateTextField();
    std::string_view className() const override { return "SaveField"; }
};

// The player's back-window text, drawn as one 3D text. SaveThis is bound to its button; free.
class BackWindowTextField final : public CarTextField {
public:
    BackWindowTextField();
    std::string_view className() const override { return "SaveField2"; }
};

}  // namespace garage
