#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"
#include "vehicle/BlinkingLamps.h"
#include "vehicle/PoliceLightChase.h"

namespace {

using platform::Scene;
using platform::SceneObject;

const char* const kBarLamps[] = {"Red1", "Red2", "Red3", "Blue1", "Blue2", "Blue3", "RedSmall", "BlueSmall"};

// With reduced flashing on, no flashing light changes more than three times in any second and
// red is never lit without blue or blue without red, also across its group being switched off
// and on again (the switching itself is the player's, so the lamps' own flags are what count).
// Sampled every frame at 60 frames a second.
class ReducedFlashing : public testsupport::EngineFixture {};

TEST_F(ReducedFlashing, NoLightChangesMoreThanThreeTimesASecondAndRedNeverAlternatesWithBlue) {
    engine.prefs().writeInt("options.reducedFlashing", 1);
    Scene& s = load([](Scene& s) {
        SceneObject& bar = s.create("Bar");
        auto& chase = bar.add<vehicle::PoliceLightChase>();
        for (std::size_t i = 0; i < 8; ++i) chase.*vehicle::kChaseLampFields[i] = bar.addChild(kBarLamps[i]);
        SceneObject& signal = s.create("Signal");
        signal.add<vehicle::BlinkingLamps>();
        signal.addChild("Front");
        signal.addChild("Rear");
    });
    std::vector<SceneObject*> lights;
    for (const char* name : kBarLamps) lights.push_back(s.findAny(std::string("Bar/") + name));
    lights.push_back(s.findAny("Signal/Front"));
    lights.push_back(s.findAny("Signal/Rear"));

    std::vector<bool> was(lights.size());
    std::vector<std::deque<int>> changes(lights.size());  // frames of the changes within the last second
    for (int f = 0; f < 600; ++f) {
        // Switch the groups off and on again now and then: a restart must not add a flash.
        if (f == 200 || f == 410) {
            s.findAny("Bar")->setActive(false);
            s.findAny("Signal")->setActive(false);
        }
        if (f == 203 || f == 413) {
            s.findAny("Bar")->setActive(true);
            s.findAny("Signal")->setActive(true);
        }
        frames(1);
        bool red = false, blue = false;
        for (std::size_t i = 0; i < lights.size(); ++i) {
            const bool lit = lights[i]->activeSelf();
            if (i < 8) (std::string(kBarLamps[i]).starts_with("Red") ? red : blue) |= lit;
            if (lit != was[i]) changes[i].push_back(f);
            was[i] = lit;
            while (!changes[i].empty() && changes[i].front() <= f - 60) changes[i].pop_front();
            ASSERT_LE(changes[i].size(), 3u) << lights[i]->name() << " at frame " << f;
        }
        ASSERT_EQ(red, blue) << "red and blue alternate at frame " << f;
    }
}

}  // namespace
