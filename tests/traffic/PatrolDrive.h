#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace testsupport {

// A player on patrol, for measuring what traffic a player meets: the police car driven round a
// fixed lap of the central streets from the free-drive start, in the right-hand lane at a steady
// town speed, keeping a gap to whatever drives ahead in its lane and waiting at red lights. The
// car is made kinematic and moved by its transform, so the lap does not depend on the car's
// handling; to the traffic's sensors and the pull-over sensor it is the player's car as ever.
class PatrolDrive {
public:
    // `world` is the running world scene in free drive, the car still at its start; `cruise` is
    // the town speed in metres per second.
    PatrolDrive(platform::Scene& world, float cruise);

    // Moves the car on by `dt` seconds; call once before each frame.
    void step(float dt);

    glm::vec3 position() const;

private:
    // How far the car may drive on before it must stand, and whether a car across its lane is
    // what holds it.
    struct Hold {
        float clear;
        bool crossing;
    };
    Hold holdAhead(glm::vec3 heading) const;

    platform::SceneObject& car_;
    std::vector<glm::vec3> lap_;                  // lane points: the start, then each turn's corner
    std::vector<platform::SceneObject*> others_;  // traffic and suspect cars: kept a gap to
    std::vector<platform::SceneObject*> stopZones_;
    float cruise_;
    std::size_t next_ = 1;  // the lap point the car is heading for
    glm::vec3 at_;
    float speed_ = 0;
    float heldFor_ = 0;  // seconds stood for a car across the lane
    float edging_ = 0;   // seconds left of driving round cars across the lane
};

}  // namespace testsupport
