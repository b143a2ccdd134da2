/*
 * Moves and turns a waypoint follower without keeping state: the caller owns the speed and the
 * route index and passes them in. The position is settled first, and the heading is then taken
 * from the new position.
 */
#include "traffic/WaypointLaw.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/SceneObject.h"

namespace traffic {
namespace {

// Below this horizontal distance the follower stands on its waypoint and has no heading to take.
constexpr float kNoDirection = 1e-6f;

glm::quat nlerp(glm::quat from, glm::quat to, float t) {
    // The shorter way round: q and -q are the same rotation.
    if (glm::dot(from, to) < 0) to = -to;
    // Between the two ends the weighted sum is shorter than unit length, so it must be normalised
    // to be a rotation again.
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

float WaypointLaw::speedUp(float speed, float maxSpeed, float acceleration, float dt) {
    if (speed >= maxSpeed) return maxSpeed;
    return speed + acceleration * dt;
}

void WaypointLaw::follow(platform::Transform& follower, std::span<const platform::Ref<platform::SceneObject>> route,
                         int& current, float radius, float step, float turnBlend) {
    const int count = static_cast<int>(route.size());
    if (count == 0) return;
    if (current < 0 || current >= count) current = 0;

    platform::SceneObject* target = route[static_cast<std::size_t>(current)].get();
    if (!target) return;
    glm::vec3 position = follower.position();
    if (glm::distance(position, target->transform().position()) < radius) {
        // The next waypoint becomes the target in this same frame, so no movement is lost. On a
        // route of 4, index 3 goes to 0.
        current = current + 1 == count ? 0 : current + 1;
        target = route[static_cast<std::size_t>(current)].get();
        if (!target) return;
    }

    const glm::vec3 goal = target->transform().position();
    const glm::vec3 toGoal = goal - position;
    const float distance = glm::length(toGoal);
    if (step > 0 && distance > 0) {
        // A step of 0.5 at distance 2 covers a quarter of the offset; a step of 2 or more lands
        // exactly on the goal.
        position = step >= distance ? goal : position + toGoal * (step / distance);
        follower.setPosition(position);
    }

    const glm::vec2 level{goal.x - position.x, goal.z - position.z};
    if (turnBlend <= 0 || glm::length(level) < kNoDirection) return;
    // The angle is measured from +z towards +x: a goal straight along +x gives 90 degrees.
    const glm::quat look = glm::angleAxis(std::atan2(level.x, level.y), glm::vec3(0, 1, 0));
    follower.setRotation(nlerp(follower.rotation(), look, std::clamp(turnBlend, 0.0f, 1.0f)));
}

}  // namespace traffic
