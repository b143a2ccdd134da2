#pragma once
#include "platform/scene/Script.h"

namespace platform::carkit {

// The draggable on-screen steering wheel: turn it with a finger, and it springs back to the
// middle when let go. Put it on the wheel's UI element (with a RectTransform); it binds its own
// drag and press-end handlers.
class SteeringWheelControl final : public Script {
public:
    std::string_view className() const override { return "SteeringWheelControl"; }

    float maxAngle = 270;    // degrees of wheel turn for a full lock
    float returnRate = 540;  // degrees per second back to the middle once let go

    // -1 full left .. 1 full right.
    float value() const { return angle_ / maxAngle; }
    float angle() const { return angle_; }

protected:
    void wake() override;
    void frame() override;

private:
    void dragBegan();
    void dragged();
    float pointerAngle() const;

    float angle_ = 0;      // degrees, positive clockwise on screen (steering right)
    float grabAngle_ = 0;  // pointer angle at the last drag event
    bool dragging_ = false;
};

}  // namespace platform::carkit
