#pragma once
#include <vector>

namespace app {

// Measures the first frames of a game that has no quality preset yet, drawn with everything on
// at the full render scale, and names the preset this machine suits. The first frames build
// shaders and textures, so they are left out; the median of the rest ignores a stray stall.
class QualityProbe {
public:
    static constexpr int kSkipped = 10;
    static constexpr int kMeasured = 30;

    // Takes one frame's work in seconds; returns the preset (core::options::Quality) once
    // enough frames are in, else 0 (core::options::QualityNotMeasured).
    int take(double workSeconds);
    // The median frame the preset was chosen by, in seconds; 0 before.
    double measured() const { return measured_; }

private:
    int seen_ = 0;
    std::vector<double> frames_;
    double measured_ = 0;
};

}  // namespace app
