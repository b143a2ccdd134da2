#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// A mono sample buffer with the few building blocks the game's sounds are made of: band-limited
// oscillators with a frequency that may change over time, noise, filters and envelopes. Times
// are seconds from the start of the buffer; amplitudes are linear.
class SynthBuffer {
public:
    enum class Wave { Sine, Triangle, Saw, Square };
    using Curve = std::function<double(double t)>;  // a value over time, t in seconds

    SynthBuffer(int sampleRate, double seconds);

    int sampleRate() const { return rate_; }
    int size() const { return static_cast<int>(samples_.size()); }
    double seconds() const { return static_cast<double>(samples_.size()) / rate_; }

    // Adds wave(frequency(t)) * amplitude(t) over [from, to).
    void addTone(double from, double to, Wave wave, const Curve& frequency, const Curve& amplitude);
    // Adds white noise times amplitude(t) over [from, to), low-passed at cutoffHz (0: unfiltered).
    void addNoise(double from, double to, const Curve& amplitude, double cutoffHz = 0);
    // Adds another buffer of the same rate, scaled, starting at `at`.
    void mix(const SynthBuffer& other, double at, double gain);

    // In-place filters: a two-pole low-pass, a one-pole high-pass and a band-pass around centreHz.
    void lowPass(double cutoffHz);
    void highPass(double cutoffHz);
    void bandPass(double centreHz, double q);
    // Scales so the loudest sample is `peak`.
    void normalise(double peak);
    // Blends the last `seconds` into the start and drops them, so the buffer loops without a seam.
    void foldLoop(double seconds);

    std::vector<float> take() { return std::move(samples_); }
    const std::vector<float>& samples() const { return samples_; }

    // Envelopes: attack and release ramps around a sustain of 1, zero outside [start, start+length).
    static double gate(double t, double start, double length, double attack, double release);
    // 1 at start, decaying by e every tau seconds; 0 before start.
    static double decay(double t, double start, double tau);

private:
    double nextNoise();
    int index(double t) const;

    int rate_;
    std::vector<float> samples_;
    std::uint32_t noiseState_ = 0x9e3779b9u;
};

}  // namespace platform
