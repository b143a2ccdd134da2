#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

// The city's pedestrians, one per walk of the city plan, below "GenelMap/People": simple figures
// in varied clothes tagged "Human" on a kinematic body with a capsule, walking their pavement
// loops with `HumanWaypoint` and swinging arms and legs with `WalkSwing`. Each walk's waypoints
// are "GenelMap/People/Walk<n>/WP<k>", beside the walker "Walker<n>".
void buildPedestrians(platform::SceneObject& city);

}  // namespace scenes
