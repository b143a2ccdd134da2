#pragma once
#include <array>

#include "frontend/LanguageTexts.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// The finish menu's level buttons: Next, Retry and the Continue to the checkpoint list.
enum class FinishText { Next, Retry, ContinueCheckpoint };
// clang-format off
inline constexpr std::array<NamedText<FinishText>, 3> kFinishTextsByName = {{
    {FinishText::Next, {"Next", "Sonraki"}},
    {FinishText::Retry, {"Retry", "Tekrar başlat"}},
    {FinishText::ContinueCheckpoint, {"Continue", "Devam et"}},
}};
// clang-format on
inline constexpr std::array<TextPair, 3> kFinishTexts = pairsOf(kFinishTextsByName);

// Beside LanguageOyun on the world scene: sets these finish menu captions once,
// in the language stored under "dilSec"; with no language stored the scene's own texts stay.
class LanguageFinish final : public platform::Script {
public:
    std::string_view className() const override { return "LanguageFinish"; }
    void reflect(platform::Reflection& r) override;

    std::array<platform::Ref<platform::Text>, kFinishTexts.size()> texts;  // the fields text1 .. text3

protected:
    void start() override;
};

}  // namespace frontend
