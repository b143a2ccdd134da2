#pragma once

namespace platform::carkit {

// Steering from something that is only on or off (a key, an arrow button), eased in so that a
// tap is a lane change and a hold a turn: held, the value grows from the middle to full in
// rampTime; let go, or turned the other way, it drops to the middle at once, and the car's own
// steering rate brings the wheels back.
class DigitalSteering {
public:
    float rampTime = 0.3f;  // seconds from straight ahead to full lock

    // One frame of `dt` seconds with the direction held now (-1 left, 0 none, 1 right); returns
    // the steering, -1..1.
    float update(int direction, float dt);
    float value() const { return value_; }
    void reset() { value_ = 0; }

private:
    float value_ = 0;
};

}  // namespace platform::carkit
