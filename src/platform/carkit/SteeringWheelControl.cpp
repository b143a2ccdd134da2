/*
 * Turns drags around a wheel's centre into a limited steering angle and eases it back to 0 after
 * release. Each drag event adds only the change since the previous one, so the wheel can turn
 * beyond half a circle. The press-end handler clears the dragging flag, which lets the frame step
 * start the return.
 */
#include "platform/carkit/SteeringWheelControl.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform::carkit {

void SteeringWheelControl::wake() {
    EventBindings* b = object().get<EventBindings>();
    if (!b) b = &object().add<EventBindings>();
    b->bindHandler(PointerEventType::DragBegin, *this, "SteeringWheelControl.grab", [this] { dragBegan(); });
    b->bindHandler(PointerEventType::Drag, *this, "SteeringWheelControl.turn", [this] { dragged(); });
    b->bindHandler(PointerEventType::PressEnd, *this, "SteeringWheelControl.letGo", [this] { dragging_ = false; });
}

float SteeringWheelControl::pointerAngle() const {
    const PointerEvent* e = scene().system<EventSystem>().currentEvent();
    const RectTransform* rect = object().get<RectTransform>();
    // Giving back the last angle makes the turn come out as 0.
    if (!e || !rect) return grabAngle_;
    const glm::vec2 d = e->position - rect->screenPosition();
    // Screen y grows downwards: 0 at the top of the wheel, clockwise positive.
    return glm::degrees(std::atan2(d.x, -d.y));
}

void SteeringWheelControl::dragBegan() {
    dragging_ = true;
    grabAngle_ = pointerAngle();
}

void SteeringWheelControl::dragged() {
    const float now = pointerAngle();
    float turn = now - grabAngle_;
    // Crossing the bottom jumps between 180 and -180: from 170 to -170 reads as -340 and becomes
    // 20.
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    // Moves on even at the limit, so turning back takes effect at once.
    grabAngle_ = now;
    angle_ = std::clamp(angle_ + turn, -maxAngle, maxAngle);
    transform().setLocalEulerAngles(glm::vec3(0, 0, -angle_));
}

void SteeringWheelControl::frame() {
    if (dragging_ || angle_ == 0) return;
    // Real time: the wheel springs back under the finger even while the game is paused.
    const float step = returnRate * time().unscaledDeltaTime();
    // Stops at exactly 0 instead of overshooting; a full 270 degrees takes half a second by
    // default.
    angle_ = angle_ > 0 ? std::max(0.0f, angle_ - step) : std::min(0.0f, angle_ + step);
    transform().setLocalEulerAngles(glm::vec3(0, 0, -angle_));
}

}  // namespace platform::carkit
