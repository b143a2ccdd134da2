#pragma once
#include <span>

#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace traffic {

// The movement every waypoint follower shares (traffic cars, pedestrians, the suspect car): each
// follower keeps its own speed rule, radius and sensor and hands the rest to this law once a frame.
class WaypointLaw {
public:
    // The speed rule without braking: at or above `maxSpeed` the speed is cut to it at once (a
    // lowered top speed takes effect without braking); below it grows by `acceleration` x `dt`,
    // unclamped, so it may pass the top by less than one frame's increase until the next frame.
    static float speedUp(float speed, float maxSpeed, float acceleration, float dt);

    // One frame along a looped route of waypoint objects:
    // 1. the waypoint `current` counts as reached when the follower is closer than `radius` (3-D
    //    distance): `current` advances by one, wrapping to 0; never more than one a frame;
    // 2. the follower moves straight towards waypoint `current` by at most `step` (speed x dt),
    //    never beyond it, height included;
    // 3. it turns towards it: the level look rotation along the horizontal direction to the
    //    waypoint, reached by the normalised blend with factor `turnBlend` (turn rate x dt)
    //    clamped to 0..1. Standing exactly above the waypoint there is no direction: the rotation
    //    is kept.
    // An empty route moves and turns nothing; a destroyed or missing waypoint stops the follower
    // where it is once it is the target. `current` is kept inside the route when it shrank.
    static void follow(platform::Transform& follower, std::span<const platform::Ref<platform::SceneObject>> route,
                       int& current, float radius, float step, float turnBlend);
};

}  // namespace traffic
