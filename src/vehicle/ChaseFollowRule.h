#pragma once

namespace vehicle {

// The chase view's distance behind the car and height above it, in world units.
struct FollowView {
    float distance;
    float height;
};

// In parking levels the view is fixed, whatever the pedals.
inline constexpr FollowView kParkingFollow{6.59f, 2.88f};

// One frame of the pedal rule, dt in scaled seconds: gas pulls the view back towards 6.25 ever
// more slowly, releasing it brings the view in to 5.6; the height settles at 1.71, and braking
// raises it there faster.
FollowView chaseFollowStep(FollowView view, bool gasHeld, bool brakeHeld, float dt);

}  // namespace vehicle
