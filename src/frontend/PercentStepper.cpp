/*
 * Steps a stored percent and rebuilds its caption from the store, right after a press and again
 * each frame.
 */
#include "frontend/PercentStepper.h"

#include "core/OptionKeys.h"
#include "core/PrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

namespace options = core::options;

void PercentStepper::reflect(platform::Reflection& r) {
    r.operation("More", this, &PercentStepper::More);
    r.operation("Less", this, &PercentStepper::Less);
    r.field("key", key);
    r.field("stepSize", stepSize);
    r.field("caption", caption);
}

void PercentStepper::step(int direction) {
    // The direction is 1 or -1, so with stepSize 10 Less asks for -10.
    options::step(prefs(), key, direction * stepSize);
    // The UI scale has to be handed to the engine's system here, after the new value is stored.
    if (key == options::kUiScale) options::applyUiScale(prefs(), engine().system());
    frame();
}

void PercentStepper::frame() {
    if (!caption) return;
    const bool turkish = core::keys::turkishChosen(prefs());
    // Turkish puts the sign before the number.
    auto percent = [&](int p) { return turkish ? "%" + std::to_string(p) : std::to_string(p) + "%"; };
    const int stored = options::value(prefs(), key);
    // The local flag hides the field of the same name, hence this->. A stored 70 reads "70%" or
    // "%70".
    caption->setText((turkish ? this->turkish : english) + ": " + percent(stored));
}

}  // namespace frontend
