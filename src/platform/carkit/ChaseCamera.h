#pragma once
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Script.h"

namespace platform::carkit {

class CarController;

// The chase view: sits followDistance behind and followHeight above the player car's pivot, on
// the car's heading, and looks at a point lookHeight above it; while it looks back it stands as
// far ahead instead, facing back over the car. Its place round the car eases in (a
// spring on the offset from the car, not on the world position, so it keeps its distance at any
// speed and only swings after turns), and the drawn view is pulled in front of whatever solid
// stands between it and the car, so it never ends up inside a wall or under a ramp; the follow
// values themselves stay as written. Runs in followFrame, and names the car as what the Camera on
// its object follows, so the view is drawn with the car's own lag. A game script that adjusts
// the view afterwards goes on the same object after this component (scripts run in scene order,
// an object's components in the order they were added), so it sees this frame's placement.
class ChaseCamera final : public Script {
public:
    std::string_view className() const override { return "ChaseCamera"; }
    void reflect(Reflection& r) override;

    Ref<CarController> playerCar;  // may be empty: then the camera stays where it is
    float followDistance = 6.0f;   // metres behind the car
    float followHeight = 1.7f;     // metres above the pivot
    // Metres above the car's origin of the point the follow height counts from: a car built
    // standing on its origin sets the middle of its body, so the view stays above its roof.
    float pivotHeight = 0;
    float lookHeight = 0.9f;       // metres above the car's origin that the view centres on
    float positionSmoothing = 8;   // per second: how fast it closes the gap to its place
    float rotationSmoothing = 10;  // per second: how fast it turns to the car
    float snapDistance = 30;       // metres: further away than this it jumps (the car was placed)
    float clearance = 0.3f;        // metres kept off a solid the view is pulled in front of

    // Jumps to its place behind the car at once.
    void snap();

    // Bound to the press and release of the look-back key: while held the view looks back, and it
    // cuts to the other side at once rather than swinging through the car.
    void LookBackON() { lookBack = true; }
    void LookBackOFF() { lookBack = false; }
    bool looksBack() const { return lookBack; }

protected:
    void start() override { snap(); }
    void followFrame() override;
    void deactivated() override;

private:
    // The offset from the car it aims at, or nothing without a car.
    std::optional<glm::vec3> wantedOffset() const;
    // Draws the view at `offset` from the car, in front of any solid on the way, facing the car.
    void placeAt(glm::vec3 offset, float turn);

    glm::vec3 offset_{0};  // the eased offset from the car, before any solid pulls the view in
    bool lookBack = false;
    bool placedLookingBack_ = false;  // which side offset_ is on
};

}  // namespace platform::carkit
