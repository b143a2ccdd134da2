#pragma once
#include <glm/vec3.hpp>

#include "platform/anim/Animation.h"
#include "platform/character/CharacterController.h"
#include "platform/scene/Script.h"

namespace platform {

// Plays a character model's walking clip while it moves, at a rate that follows the speed (so the
// feet keep pace with the ground), and its standing clip once it stops. The speed is its
// controller's, or without one how fast the model itself moved over the last frame (a model that
// a script walks about).
class WalkCycle final : public Script {
public:
    static constexpr const char* kWalkClip = "Walk";
    static constexpr const char* kStandClip = "Idle";

    std::string_view className() const override { return "WalkCycle"; }

    Ref<CharacterController> controller;  // empty: the speed of the model's own motion
    Ref<Animation> clips;                 // has kWalkClip (looping) and kStandClip
    float clipSpeed = 1.6f;               // metres per second at which the walking clip plays at rate 1

protected:
    void frame() override;
    void deactivated() override { placed_ = false; }  // a model shown again has not moved

private:
    float motionSpeed();
    glm::vec3 lastPosition_{0};
    bool placed_ = false;  // lastPosition_ holds a position
};

}  // namespace platform
