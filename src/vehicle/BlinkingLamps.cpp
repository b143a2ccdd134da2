/*
 * Blinks the object's children with an endless coroutine, started at each activation, that
 * alternates showing, waiting, hiding and waiting.
 */
#include "vehicle/BlinkingLamps.h"

#include <vector>

#include "core/OptionKeys.h"
#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/SceneObject.h"

namespace vehicle {

void BlinkingLamps::activated() { run(blink()); }

platform::Sequence BlinkingLamps::blink() {
    for (;;) {
        // Shown before the first wait, so the lamps light without delay.
        show(true);
        co_await wait(phase());
        show(false);
        co_await wait(phase());
    }
}

void BlinkingLamps::show(bool on) {
    // A child's activation hook may add or remove children: walk handles taken beforehand.
    std::vector<platform::Ref<platform::SceneObject>> lamps;
    for (const auto& child : object().children()) lamps.emplace_back(*child);
    for (const auto& lamp : lamps)
        if (lamp) lamp->setActive(on);
}

// One full on-and-off cycle takes two phases: 0.5 s normally, 1 s when the option is 1.
double BlinkingLamps::phase() const {
    return core::options::value(prefs(), core::keys::kReducedFlashing) == 1 ? kReducedPhaseSeconds : kPhaseSeconds;
}

}  // namespace vehicle
