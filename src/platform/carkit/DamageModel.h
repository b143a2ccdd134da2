#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace platform::carkit {

// Dents: off until enabled. A hard hit pushes the body parts on the struck side into the car
// and takes some of the engine's power, more for harder hits, up to set limits.
class DamageModel {
public:
    float hardHit = 4.0f;       // m/s of speed lost in one contact before anything bends
    float maxDent = 0.15f;      // metres a part may be pushed from where it was built
    float maxPowerLoss = 0.5f;  // of the engine's force, when fully damaged

    bool enabled() const { return enabled_; }
    void enable() { enabled_ = true; }
    // 0 as new .. 1 wrecked.
    float level() const { return level_; }
    float powerFactor() const { return 1.0f - maxPowerLoss * level_; }

    // A part that dents; its place in the car's frame now is its undamaged place.
    void addPart(SceneObject& part, const Transform& car);
    // A contact that cost speedLost m/s, the car having moved towards `direction` (car frame,
    // unit length) into it.
    void hit(glm::vec3 direction, float speedLost, const Transform& car);

private:
    struct Part {
        Ref<SceneObject> object;
        glm::vec3 rest;  // car frame
    };
    std::vector<Part> parts_;
    bool enabled_ = false;
    float level_ = 0;
};

}  // namespace platform::carkit
