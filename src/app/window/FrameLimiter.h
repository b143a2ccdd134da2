#pragma once
#include <chrono>

namespace app {

// Holds the loop to a frame rate by sleeping until each frame's slot, never spinning. A loop
// that falls behind by more than a frame starts counting afresh instead of racing to catch up.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // Sleeps until the next frame is due at `fps` frames a second (no wait for fps <= 0).
    void wait(int fps);

private:
    Clock::time_point next_ = Clock::now();
};

}  // namespace app
