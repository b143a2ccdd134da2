/*
 * Checks in the full city that traffic cars are awake only near the player, and that destroying
 * one leaves the objects that managed it in order. Both tests load the world, move the player's
 * car by its transform, run a few seconds of frames for the wake-up to follow, and then look cars
 * up by path.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SceneNames.h"
#include "platform/carkit/CarInput.h"
#include "platform/carkit/DesktopControls.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"
#include "traffic/BotCarEnable.h"
#include "traffic/TrafficCarProxyKeeper.h"
#include "traffic/TrafficCarWakeTrigger.h"
#include "traffic/Waypoints.h"

namespace {

namespace names = core::names;

// The real world in free drive, the player's car at its start.
class TrafficActivation : public testsupport::EngineFixture {
protected:
    platform::Scene& loadWorld() {
        scenes::registerAll(engine.scenes());
        engine.prefs().writeInt("StartGO", 1);
        engine.prefs().writeInt("KontrollerFirst", 1);
        engine.prefs().writeInt("RateUs", 5);
        // A failed load is only recorded here: the ASSERT macros return void, so they cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(engine.scenes().loadNow(std::string(names::kWorldScene)));
        return *engine.scenes().running();
    }
    // A car that has been destroyed is not found and counts as not awake.
    static int awake(platform::Scene& s) {
        int n = 0;
        for (std::string_view name : names::kTrafficCarNames)
            if (platform::SceneObject* car = s.findAny(names::trafficCarPath(name)); car && car->activeInHierarchy())
                ++n;
        return n;
    }
};

TEST_F(TrafficActivation, OnlyTheTrafficAroundThePlayerIsAwake) {
    platform::Scene& s = loadWorld();
    platform::SceneObject& player = *s.findAny(names::policeCarPath(1));
    // Around the city: at each stop, some cars near the player are awake and the far ones sleep.
    const glm::vec3 stops[] = {{-26.5f, 0.05f, -60}, {93.5f, 0.05f, 60}, {-146.5f, 0.05f, 180}, {213.5f, 0.05f, -180}};
    int total = 0;
    for (glm::vec3 at : stops) {
        player.transform().setPosition(at);
        // Four seconds for cars round the new place to wake and those round the old one to fall
        // asleep before the count.
        frames(4 * 60);
        const int n = awake(s);
        std::printf("cars awake around (%g, %g): %d of 32\n", at.x, at.z, n);
        EXPECT_GT(n, 0);
        EXPECT_LT(n, 32);
        total += n;
    }
    std::printf("on average %.1f of 32\n", total / 4.0);
}

TEST_F(TrafficActivation, AnArrestedCarLeavesItsProxyAndZoneWithNothingToDo) {
    platform::Scene& s = loadWorld();
    platform::SceneObject& player = *s.findAny(names::policeCarPath(1));
    // A car beside the player, awake through its proxy inside the player's volume.
    platform::SceneObject& car = *s.findAny(names::trafficCarPath("BotCar2"));
    // This is 7 m across and 10 m along from (-26.5, -60), the place the player is put back to at
    // the end.
    car.transform().setPosition({-33.5f, 0, -50});
    frames(4 * 60);
    ASSERT_TRUE(car.activeInHierarchy());
    // Taken before the destroy, because the holder outlives the car and can no longer be reached
    // through it.
    platform::SceneObject& holder = *car.parent();
    car.destroy();
    s.findAny(names::trafficCarPath(names::kTaxiName))->destroy();
    // Destruction takes effect with the frame; after it the references in the keeper and the
    // trigger must read as null.
    frames(1);
    EXPECT_EQ(holder.get<traffic::TrafficCarProxyKeeper>()->yee.get(), nullptr);
    EXPECT_EQ(holder.child("Proxy")->get<traffic::TrafficCarWakeTrigger>()->yee.get(), nullptr);

    // Ten seconds of driving, then away and back: the volume leaves and finds the empty proxy.
    platform::carkit::DesktopControls::set(s, &platform::carkit::CarInput::throttle, 1);
    frames(10 * 60);
    platform::carkit::DesktopControls::set(s, &platform::carkit::CarInput::throttle, 0);
    player.transform().setPosition({0, 0.05f, 600});
    frames(4 * 60);
    player.transform().setPosition({-26.5f, 0.05f, -60});
    frames(4 * 60);
    // Coming back must not bring the destroyed car to life again, and another car must be
    // untouched by it all.
    EXPECT_EQ(s.findAny(names::trafficCarPath("BotCar2")), nullptr);
    EXPECT_NE(s.findAny(names::trafficCarPath("BotCar3")), nullptr);
}

}  // namespace
