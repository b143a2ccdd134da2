#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"
#include "traffic/BotCarEnable.h"
#include "traffic/TrafficCarWakeTrigger.h"
#include "traffic/Waypoints.h"

namespace {

namespace names = core::names;

// Ten minutes of free drive with every traffic car awake and the player's car parked outside the
// city: nothing may hold any car standing for more than 30 s. A red light holds a car 12 s and a
// queue behind it a few seconds more, so a longer wait is cars holding each other.
class CityTrafficFlow : public testsupport::EngineFixture {};

TEST_F(CityTrafficFlow, NoCarStandsLongerThanThirtySecondsInTenMinutes) {
    scenes::registerAll(engine.scenes());
    engine.random().seed(7);
    engine.prefs().writeInt("StartGO", 1);
    engine.prefs().writeInt("KontrollerFirst", 1);
    engine.prefs().writeInt("RateUs", 5);
    ASSERT_TRUE(engine.scenes().loadNow(std::string(names::kWorldScene)));
    platform::Scene& world = *engine.scenes().running();
    world.findAny(names::policeCarPath(1))->transform().setPosition({0, 0.05f, 600});

    std::vector<traffic::Waypoints*> cars;
    for (std::string_view name : names::kTrafficCarNames) {
        platform::SceneObject* car = world.findAny(names::trafficCarPath(name));
        ASSERT_NE(car, nullptr) << name;
        car->setActive(true);
        cars.push_back(car->get<traffic::Waypoints>());
    }
    world.forEachObject([](platform::SceneObject& o) {
        if (auto* proxy = o.get<traffic::TrafficCarWakeTrigger>()) proxy->setEnabled(false);
        if (auto* zone = o.get<traffic::BotCarEnable>()) zone->setEnabled(false);
    });

    const float dt = 1.0f / 60;
    std::vector<float> standing(cars.size(), 0), longest(cars.size(), 0);
    for (int frame = 0; frame < 600 * 60; ++frame) {
        engine.frame(dt);
        for (std::size_t c = 0; c < cars.size(); ++c) {
            standing[c] = cars[c]->speed <= 0 ? standing[c] + dt : 0;
            longest[c] = std::max(longest[c], standing[c]);
        }
    }
    const auto worst = std::max_element(longest.begin(), longest.end());
    const std::size_t who = static_cast<std::size_t>(worst - longest.begin());
    std::printf("longest standstill: %.1f s (%s)\n", *worst, std::string(names::kTrafficCarNames[who]).c_str());
    for (std::size_t c = 0; c < cars.size(); ++c)
        EXPECT_LE(longest[c], 30.0f) << names::kTrafficCarNames[c] << " at "
                                     << cars[c]->object().transform().position().x << " "
                                     << cars[c]->object().transform().position().z;
}

}  // namespace
