#include "platform/audio/mixer/MusicLoop.h"

#include <cmath>

#include "platform/audio/mixer/SynthBuffer.h"

namespace platform {
namespace {

using Wave = SynthBuffer::Wave;
constexpr double kBeat = 0.5;  // seconds
constexpr int kBars = 8;

double hz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Am F C G, twice: root notes of each bar and their triads.
constexpr int kRoots[kBars] = {57, 53, 48, 55, 57, 53, 48, 55};
constexpr int kTriads[kBars][3] = {{69, 72, 76}, {65, 69, 72}, {64, 67, 72}, {62, 67, 71},
                                   {69, 72, 76}, {65, 69, 72}, {64, 67, 72}, {62, 67, 71}};
// The lead, one entry per eighth note over four bars; 0 rests.
constexpr int kLead[32] = {76, 0, 79, 76, 74, 0, 72, 0, 72, 0, 74, 72, 69, 0, 0, 0,
                           72, 0, 74, 76, 79, 0, 76, 0, 74, 0, 72, 74, 71, 0, 0, 0};

void note(SynthBuffer& b, double at, double length, Wave w, double freq, double level, double release) {
    b.addTone(
        at, at + length, w, [freq](double) { return freq; },
        [=](double t) { return level * SynthBuffer::gate(t, at, length, 0.01, release); });
}

void kick(SynthBuffer& b, double at) {
    b.addTone(
        at, at + 0.25, Wave::Sine, [at](double t) { return 50 + 90 * SynthBuffer::decay(t, at, 0.03); },
        [at](double t) { return 0.9 * SynthBuffer::decay(t, at, 0.08); });
}

void snare(SynthBuffer& b, double at) {
    b.addNoise(
        at, at + 0.2, [at](double t) { return 0.35 * SynthBuffer::decay(t, at, 0.05); }, 5000);
    b.addTone(
        at, at + 0.1, Wave::Triangle, [](double) { return 190.0; },
        [at](double t) { return 0.3 * SynthBuffer::decay(t, at, 0.03); });
}

void hat(SynthBuffer& b, double at) {
    b.addNoise(at, at + 0.05, [at](double t) { return 0.12 * SynthBuffer::decay(t, at, 0.012); });
}

}  // namespace

void MusicLoop::compose(SynthBuffer& b) {
    // The pads and bass go in a buffer of their own, softened before the drums and lead join.
    SynthBuffer band(b.sampleRate(), b.seconds());
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = bar * 4 * kBeat;
        for (int n : kTriads[bar]) note(band, start, 4 * kBeat, Wave::Triangle, hz(n), 0.12, 0.3);
        for (int e = 0; e < 8; ++e)
            note(band, start + e * kBeat / 2, kBeat / 2 * 0.9, Wave::Saw, hz(kRoots[bar] - 12 + (e % 4 == 3 ? 12 : 0)),
                 0.3, 0.05);
    }
    band.lowPass(1400);
    b.mix(band, 0, 1);
    for (int beat = 0; beat < kBars * 4; ++beat) {
        const double at = beat * kBeat;
        if (beat % 2 == 0) kick(b, at);
        else snare(b, at);
        hat(b, at + kBeat / 2);
    }
    // The lead comes in for the second time round the progression.
    // NOLINTNEXTLINE(bugprone-integer-division): a count of whole bars is meant
    const double leadStart = kBars / 2 * 4 * kBeat;
    for (int e = 0; e < 32; ++e)
        if (kLead[e] != 0) note(b, leadStart + e * kBeat / 2, kBeat / 2 * 0.85, Wave::Square, hz(kLead[e]), 0.08, 0.06);
}

}  // namespace platform
