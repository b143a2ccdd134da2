#include "platform/audio/mixer/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Removes the step of a saw or square edge over one sample, so high notes do not alias into hiss.
double polyBlep(double phase, double step) {
    // At phase 0 this gives -1, which lifts a saw from -1 to 0, the middle of its jump. One step
    // later the correction has faded to 0.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1;
    }
    if (phase > 1 - step) {
        const double x = (phase - 1) / step;
        return x * x + x + x + 1;
    }
    return 0;
}

double wave(SynthBuffer::Wave w, double phase, double step) {
    switch (w) {
        case SynthBuffer::Wave::Sine: return std::sin(kTwoPi * phase);
        case SynthBuffer::Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
        case SynthBuffer::Wave::Saw: return 2 * phase - 1 - polyBlep(phase, step);
        case SynthBuffer::Wave::Square: {
            const double half = std::fmod(phase + 0.5, 1.0);
            return (phase < 0.5 ? 1 : -1) + polyBlep(phase, step) - polyBlep(half, step);
        }
    }
    return 0;
}

}  // namespace

SynthBuffer::SynthBuffer(int sampleRate, double seconds)
    : rate_(sampleRate), samples_(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f) {}

int SynthBuffer::index(double t) const { return std::clamp(static_cast<int>(std::lround(t * rate_)), 0, size()); }

void SynthBuffer::addTone(double from, double to, Wave w, const Curve& frequency, const Curve& amplitude) {
    double phase = 0;
    for (int i = index(from), end = index(to); i < end; ++i) {
        const double t = static_cast<double>(i) / rate_;
        // Capped at half a cycle per sample, the highest frequency the rate can carry.
        const double step = std::min(frequency(t) / rate_, 0.5);
        samples_[i] += static_cast<float>(wave(w, phase, step) * amplitude(t));
        // Phase is accumulated instead of computed from t, so a sliding frequency bends the wave
        // without jumps.
        phase += step;
        phase -= std::floor(phase);
    }
}

double SynthBuffer::nextNoise() {
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^23 give 0 up to just under 2, shifted to -1..1. The state runs
    // on between bursts, so bursts differ while the same sequence of calls repeats exactly.
    return static_cast<double>(noiseState_ >> 8) / static_cast<double>(1u << 23) - 1.0;
}

void SynthBuffer::addNoise(double from, double to, const Curve& amplitude, double cutoffHz) {
    // The same two-pole low-pass as lowPass(), run over this stretch only.
    const double a = cutoffHz > 0 ? 1 - std::exp(-kTwoPi * cutoffHz / rate_) : 1;
    double s1 = 0, s2 = 0;
    for (int i = index(from), end = index(to); i < end; ++i) {
        s1 += a * (nextNoise() - s1);
        s2 += a * (s1 - s2);
        // The envelope is applied after the filter, so the filter does not smear a sharp attack.
        samples_[i] += static_cast<float>((cutoffHz > 0 ? s2 : s1) * amplitude(static_cast<double>(i) / rate_));
    }
}

void SynthBuffer::mix(const SynthBuffer& other, double at, double gain) {
    const int start = index(at);
    // Whatever would run past this buffer's end is dropped; the buffer never grows.
    const int n = std::min(other.size(), size() - start);
    for (int i = 0; i < n; ++i) samples_[start + i] += static_cast<float>(other.samples_[i] * gain);
}

void SynthBuffer::lowPass(double cutoffHz) {
    // Two cascaded one-pole stages: gentle, stable at any cutoff, and enough for these sounds.
    const double a = 1 - std::exp(-kTwoPi * cutoffHz / rate_);
    double s1 = 0, s2 = 0;
    for (float& x : samples_) {
        s1 += a * (x - s1);
        s2 += a * (s1 - s2);
        x = static_cast<float>(s2);
    }
}

void SynthBuffer::highPass(double cutoffHz) {
    const double a = 1 - std::exp(-kTwoPi * cutoffHz / rate_);
    double low = 0;
    for (float& x : samples_) {
        low += a * (x - low);
        // What the one-pole low-pass lets through is subtracted, leaving the highs.
        x = static_cast<float>(x - low);
    }
}

void SynthBuffer::bandPass(double centreHz, double q) {
    // The constant-peak biquad band-pass.
    const double w = kTwoPi * centreHz / rate_;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& s : samples_) {
        const double x = s;
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        s = static_cast<float>(y);
    }
}

void SynthBuffer::normalise(double peak) {
    float loudest = 0;
    for (float x : samples_) loudest = std::max(loudest, std::abs(x));
    // A silent buffer stays as it is; scaling it would divide by zero.
    if (loudest <= 0) return;
    const float k = static_cast<float>(peak / loudest);
    for (float& x : samples_) x *= k;
}

void SynthBuffer::foldLoop(double seconds) {
    // At most half, so the tail being read never overlaps the start being written.
    const int fold = std::min(index(seconds), size() / 2);
    const int keep = size() - fold;
    for (int i = 0; i < fold; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fold);
        // Sample 0 becomes the old sample at keep, the natural successor of the new last sample,
        // so the wrap is continuous. With 10 samples and a fold of 4, sample 1 becomes a quarter
        // of itself plus three quarters of sample 7.
        samples_[i] = samples_[i] * w + samples_[keep + i] * (1 - w);
    }
    samples_.resize(keep);
}

double SynthBuffer::gate(double t, double start, double length, double attack, double release) {
    const double x = t - start;
    if (x < 0 || x >= length) return 0;
    double g = 1;
    if (attack > 0) g = std::min(g, x / attack);
    // The lower ramp wins, so a note shorter than attack plus release peaks below 1: with all
    // three at 0.1 s it reaches 0.5 halfway.
    if (release > 0) g = std::min(g, (length - x) / release);
    return g;
}

double SynthBuffer::decay(double t, double start, double tau) { return t < start ? 0 : std::exp(-(t - start) / tau); }

}  // namespace platform
