#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "traffic/HumanWaypoint.h"

namespace traffic {

// Swings a pedestrian figure's arms and legs (each on a pivot at its shoulder or hip) in step
// with the walking speed: one full swing per two strides.
class WalkSwing final : public platform::Script {
public:
    std::string_view className() const override { return "WalkSwing"; }

    platform::Ref<HumanWaypoint> walker;
    platform::Ref<platform::SceneObject> leftArm, rightArm, leftLeg, rightLeg;
    float stride = 0.7f;  // metres per step
    float swing = 28;     // degrees either way, legs; the arms swing two thirds of it

protected:
    void frame() override;

private:
    float phase_ = 0;  // radians
};

}  // namespace traffic
