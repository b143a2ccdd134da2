#pragma once
#include <optional>

#include "frontend/LanguageTexts.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Text.h"

namespace frontend {

// A caption of ours on the screen for a few seconds of game time, in the language under "dilSec"
// (Turkish for 1, English otherwise), then hidden again. A second show replaces the caption and
// starts its time afresh. The panel is not this script's object: the countdown runs here, on an
// object that stays active, and ends early only if this object goes.
class TimedCaption final : public platform::Script {
public:
    std::string_view className() const override { return "TimedCaption"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> panel;  // shown, then hidden; empty: nothing shows
    platform::Ref<platform::Text> text;          // inside the panel
    float seconds = 2;                           // scaled game seconds on the screen
    std::optional<TextPair> atStart;             // shown when this script starts, when set

    void show(const TextPair& caption);

protected:
    void start() override;

private:
    platform::Sequence hideLater();
    platform::SequenceHandle hiding_;
};

}  // namespace frontend
