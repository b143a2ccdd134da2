#pragma once
#include "levels/RunClock.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace levels {

// On the finish menu panel: the run's time, the level's best with the medal it wins, and the
// "NEW BEST" badge when the run set it. Shown once the clock has finished; hidden in untimed
// modes and in a finish without a timed run. Read each frame, as the language may change.
class FinishTimes final : public platform::Script {
public:
    std::string_view className() const override { return "FinishTimes"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<RunClock> clock;
    platform::Ref<platform::SceneObject> shown;  // holds the lines below
    platform::Ref<platform::Text> time;          // "TIME 0:31.50"
    platform::Ref<platform::Text> best;          // "BEST 0:29.00 - GOLD"
    platform::Ref<platform::SceneObject> newBest;

protected:
    void frame() override;
};

}  // namespace levels
