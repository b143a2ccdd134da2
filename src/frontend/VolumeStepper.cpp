/*
 * Steps one stored volume and rewrites its caption. Both step() and frame() read through
 * volumePercent(), so a press starts from the number the player sees, and the caption is redrawn
 * right after the write.
 */
#include "frontend/VolumeStepper.h"

#include <algorithm>

#include "core/OptionKeys.h"
#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

void VolumeStepper::reflect(platform::Reflection& r) {
    r.operation("Louder", this, &VolumeStepper::Louder);
    r.operation("Quieter", this, &VolumeStepper::Quieter);
    r.field("key", key);
    r.field("caption", caption);
}

void VolumeStepper::step(int direction) {
    const int now = core::options::volumePercent(prefs(), key);
    // The clamp makes a step that would overshoot land exactly on 0 or 100.
    prefs().writeInt(key, std::clamp(now + direction * core::options::kVolumeStep, 0, 100));
    frame();
}

void VolumeStepper::frame() {
    if (!caption) return;
    const std::string percent = std::to_string(core::options::volumePercent(prefs(), key));
    // Turkish puts the sign before the number.
    if (prefs().readInt(core::keys::kDilSec) == 1) caption->setText(turkish + ": %" + percent);
    else caption->setText(english + ": " + percent + "%");
}

}  // namespace frontend
