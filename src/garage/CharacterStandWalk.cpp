/*
 * Moves the stand in a straight line at constant speed towards the place the garage view calls
 * for, choosing the target afresh each frame so that it can turn back midway.
 */
#include "garage/CharacterStandWalk.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "garage/ZarvoColor.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace garage {

void CharacterStandWalk::reflect(platform::Reflection& r) {
    r.field("view", view);
    r.field("speed", speed);
    r.field("shownHeading", shownHeading);
}

void CharacterStandWalk::frame() {
    if (!view) return;
    platform::Transform& t = object().transform();
    const bool toShow = !view->garageView.genelOk;
    const glm::vec3 target = toShow ? shown : aside;
    const glm::vec3 way = target - t.position();
    const float left = glm::length(way);
    const float step = speed * time().deltaTime();
    // Landing exactly on the target prevents overshoot, and at zero distance it returns before the
    // division by left.
    if (left <= step) {
        t.setPosition(target);
        if (toShow) t.setEulerAngles({0, shownHeading, 0});
        return;
    }
    t.setPosition(t.position() + way / left * step);
    // Heading 0 faces +z; walking along +x gives 90 degrees.
    t.setEulerAngles({0, glm::degrees(std::atan2(way.x, way.z)), 0});  // facing the way it walks
}

}  // namespace garage
