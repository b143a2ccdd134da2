#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "levels/MissionTable.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/SceneManager.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace {

class MissionStarts : public testsupport::EngineFixture {
protected:
    void SetUp() override { scenes::registerAll(engine.scenes()); }
};

// The list moves the car but keeps its heading, so the mission's content is what must lie ahead:
// the first suspect or the first patrol point is in front of the car at the start, within the
// chase view's sight and near enough to make out.
TEST_F(MissionStarts, EachMissionsFirstTargetLiesAheadOfTheStartHeading) {
    for (int m = 1; m <= levels::kMissionCount; ++m) {
        SCOPED_TRACE(testing::Message() << "mission " << m);
        engine.prefs().writeInt(core::keys::kLevelsNew, m);
        engine.prefs().writeInt(core::keys::kLevelSec, 0);
        ASSERT_TRUE(engine.scenes().loadNow(std::string(core::names::kMissionScene)));
        frames(1);
        platform::Scene& scene = *engine.scenes().running();
        const platform::Transform& car = scene.find("Cars/test/PoliceCar1")->transform();
        const std::string group = "Missions/Level" + std::to_string(m) + "/";
        platform::SceneObject* first = scene.find(group + "Suclu1");
        if (!first) first = scene.find(group + "Point1");
        ASSERT_NE(first, nullptr);
        const glm::vec3 to = first->transform().position() - car.position();
        const glm::vec2 flat{to.x, to.z}, heading = glm::normalize(glm::vec2(car.forward().x, car.forward().z));
        const float distance = glm::length(flat);
        const float angle = glm::degrees(std::acos(glm::dot(heading, flat / distance)));
        EXPECT_LE(angle, 30) << "metres away: " << distance;
        EXPECT_GE(distance, 20);
        EXPECT_LE(distance, 250);
    }
}

}  // namespace
