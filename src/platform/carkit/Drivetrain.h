#pragma once
#include <vector>

namespace platform::carkit {

// Engine and gearbox: how hard the driven wheels push in a gear at a speed. Gears are numbered
// as the dashboard shows them: -1 reverse, 0 first, 1 second and so on.
class Drivetrain {
public:
    float maxTorque = 210;  // N·m at peakRpm
    float peakRpm = 4200;
    float idleRpm = 900;
    float maxRpm = 6800;        // the limiter: no torque above it
    float shiftUpRpm = 6000;    // the automatic changes up here...
    float shiftDownRpm = 2600;  // ...and down here
    std::vector<float> forwardRatios{3.3f, 2.1f, 1.5f, 1.15f, 0.92f};
    float reverseRatio = 3.2f;
    float finalDrive = 3.6f;
    // N·m the engine holds the car back with off the throttle, at maxRpm; none at idle, so a car
    // standing in gear does not creep.
    float engineBrakeTorque = 45;

    int topGear() const { return static_cast<int>(forwardRatios.size()) - 1; }
    float ratio(int gear) const;
    // Engine speed with the wheels rolling at wheelSpeed m/s (either way), never below idle.
    float rpm(int gear, float wheelSpeed, float wheelRadius) const;
    // Total push of the driven wheels at full throttle, newtons.
    float wheelForce(int gear, float rpm, float wheelRadius) const;
    // Total pull-back of the driven wheels off the throttle, newtons.
    float engineBrakeForce(int gear, float rpm, float wheelRadius) const;

private:
    float atWheels(float torque, int gear, float wheelRadius) const;
};

}  // namespace platform::carkit
