#include "vehicle/PoliceLightChase.h"

#include <span>

#include "core/OptionKeys.h"
#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace vehicle {
namespace {

using Lamp = platform::Ref<platform::SceneObject> PoliceLightChase::*;

struct Change {
    Lamp lamp;
    bool on;
};

// The changes of each step, in the order they are made; all of a step's land in the same frame.
// Step 1 leaves the second lights as they were, so the first cycle after a start shows whatever
// the scene gave them.
constexpr Change kStep1[] = {{&PoliceLightChase::redLight3, false},     {&PoliceLightChase::redLight1, true},
                             {&PoliceLightChase::blueLight3, true},     {&PoliceLightChase::blueLight1, false},
                             {&PoliceLightChase::redLightSmall, false}, {&PoliceLightChase::blueLightSmall, true}};
constexpr Change kStep2[] = {{&PoliceLightChase::redLight1, false},      {&PoliceLightChase::redLight2, true},
                             {&PoliceLightChase::blueLight2, true},      {&PoliceLightChase::blueLight3, false},
                             {&PoliceLightChase::blueLightSmall, false}, {&PoliceLightChase::redLightSmall, true}};
constexpr Change kStep3[] = {{&PoliceLightChase::redLight2, false},
                             {&PoliceLightChase::redLight3, true},
                             {&PoliceLightChase::blueLight1, true},
                             {&PoliceLightChase::blueLight2, false}};

constexpr std::span<const Change> kSteps[] = {kStep1, kStep2, kStep3};

}  // namespace

void PoliceLightChase::reflect(platform::Reflection& r) {
    r.field("redLight1", redLight1);
    r.field("redLight2", redLight2);
    r.field("redLight3", redLight3);
    r.field("blueLight1", blueLight1);
    r.field("blueLight2", blueLight2);
    r.field("blueLight3", blueLight3);
    r.field("redLightSmall", redLightSmall);
    r.field("blueLightSmall", blueLightSmall);
}

void PoliceLightChase::activated() { run(chase()); }

// One tick every step's length; the option is read at each, so switching it takes effect within
// 0.1 s either way. Reduced, the lamps change every fifth tick; leaving it resumes at step 1.
platform::Sequence PoliceLightChase::chase() {
    int step = 0;
    int reducedTicks = 0;
    for (;;) {
        if (reducedFlashing()) {
            if (reducedTicks % kReducedPhaseTicks == 0) showAll(reducedTicks / kReducedPhaseTicks % 2 == 0);
            ++reducedTicks;
            step = 0;
        } else {
            reducedTicks = 0;
            applyStep(step);
            step = (step + 1) % 3;
        }
        co_await wait(kStepSeconds);
    }
}

void PoliceLightChase::applyStep(int step) {
    for (const Change& c : kSteps[step])
        if (const auto& lamp = this->*c.lamp) lamp->setActive(c.on);
}

void PoliceLightChase::showAll(bool on) {
    for (Lamp l : kChaseLampFields)
        if (const auto& lamp = this->*l) lamp->setActive(on);
}

bool PoliceLightChase::reducedFlashing() const {
    return core::options::value(prefs(), core::keys::kReducedFlashing) == 1;
}

}  // namespace vehicle
