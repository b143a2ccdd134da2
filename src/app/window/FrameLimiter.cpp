/*
 * Paces frames by sleeping until a deadline that moves one period per call.
 */
#include "app/window/FrameLimiter.h"

#include <thread>

namespace app {

void FrameLimiter::wait(int fps) {
    const Clock::time_point now = Clock::now();
    if (fps <= 0) {
        next_ = now;
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    next_ += period;
    // More than a period behind, the deadline restarts from now, avoiding a burst of unpaced
    // frames.
    if (next_ < now - period) next_ = now;
    else std::this_thread::sleep_until(next_);
}

}  // namespace app
