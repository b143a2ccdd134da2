/*
 * Converts road speed to engine speed, and engine speed to force at the road, for a given gear.
 * Callers pass the result of rpm to the force methods, which both convert torque through atWheels.
 */
#include "platform/carkit/Drivetrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::carkit {

float Drivetrain::ratio(int gear) const {
    if (gear < 0) return reverseRatio;
    // Gears beyond the top one use the top ratio.
    return forwardRatios[std::min(gear, topGear())];
}

float Drivetrain::rpm(int gear, float wheelSpeed, float wheelRadius) const {
    // 10 m/s on a 0.34 m wheel is about 281 rpm, or some 3337 at the engine in first.
    const float wheelRpm = std::abs(wheelSpeed) / wheelRadius * 60.0f / (2 * std::numbers::pi_v<float>);
    return std::max(idleRpm, wheelRpm * ratio(gear) * finalDrive);
}

float Drivetrain::wheelForce(int gear, float rpm, float wheelRadius) const {
    if (rpm >= maxRpm) return 0;
    // A broad hump: 60 % of the peak torque off idle, all of it at peakRpm.
    const float off = (rpm - peakRpm) / peakRpm;
    return atWheels(maxTorque * std::max(0.0f, 1.0f - 0.4f * off * off), gear, wheelRadius);
}

float Drivetrain::engineBrakeForce(int gear, float rpm, float wheelRadius) const {
    const float share = std::clamp((rpm - idleRpm) / (maxRpm - idleRpm), 0.0f, 1.0f);
    return atWheels(engineBrakeTorque * share, gear, wheelRadius);
}

float Drivetrain::atWheels(float torque, int gear, float wheelRadius) const {
    return torque * ratio(gear) * finalDrive / wheelRadius;
}

}  // namespace platform::carkit
