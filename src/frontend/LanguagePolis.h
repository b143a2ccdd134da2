#pragma once
#include <array>

#include "frontend/LanguageTexts.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// Beside LanguageOyun: sets the police work's captions (pull-over button, arrest menu, licence
// card, busted overlay) once at start in the language under "dilSec"; with none stored the
// scene's own texts stay.
class LanguagePolis final : public platform::Script {
public:
    std::string_view className() const override { return "LanguagePolis"; }
    void reflect(platform::Reflection& r) override;

    std::array<platform::Ref<platform::Text>, kPoliceTexts.size()> texts;  // text1 .. text11

protected:
    void start() override;
};

}  // namespace frontend
