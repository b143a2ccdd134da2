#pragma once
#include <array>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// The garage's language switch. `lang` names the language the next languageChange applies
// (0 English, 1 Turkish); each call applies it, stores it under "dilSec" and leaves `lang` naming
// the other one, so the button toggles.
class Language final : public platform::Script {
public:
    std::string_view className() const override { return "Language"; }
    void reflect(platform::Reflection& r) override;

    float lang = 0;                                       // the scene's value decides the very first language
    platform::Ref<platform::SceneObject> EN;              // shown only in English
    platform::Ref<platform::SceneObject> TR;              // shown only in Turkish
    std::array<platform::Ref<platform::Text>, 48> texts;  // the fields text1 .. text48

    // Bound to the main menu's language button; also run once when the garage wakes.
    void languageChange();

protected:
    // Re-applies the stored language before any start of the scene.
    void wake() override;

private:
    void showGroups(bool english);
};

}  // namespace frontend
