#include "platform/audio/mixer/ClipSynthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/mixer/MusicLoop.h"
#include "platform/audio/mixer/SynthBuffer.h"

namespace platform {
namespace {

using Wave = SynthBuffer::Wave;
constexpr double kTwoPi = 2 * std::numbers::pi;

auto constant(double v) {
    return [v](double) { return v; };
}
auto gateFor(double start, double length, double attack, double release, double level = 1) {
    return [=](double t) { return level * SynthBuffer::gate(t, start, length, attack, release); };
}
auto decayFrom(double start, double tau, double level = 1) {
    return [=](double t) { return level * SynthBuffer::decay(t, start, tau); };
}

// A struck metal or glass sound: a few inharmonic partials that die away.
void bell(SynthBuffer& b, double at, double hz, double tau, double level) {
    constexpr double kPartials[][2] = {{1.0, 1.0}, {2.76, 0.45}, {5.40, 0.25}, {8.93, 0.12}};
    for (const auto& p : kPartials)
        b.addTone(at, b.seconds(), Wave::Sine, constant(hz * p[0]), decayFrom(at, tau / p[0] * 1.5, level * p[1]));
}

// A short mechanical click: a burst of noise and a ringing body.
void click(SynthBuffer& b, double at, double ringHz, double level) {
    b.addNoise(at, at + 0.004, constant(level), 8000);
    b.addTone(at, at + 0.04, Wave::Sine, constant(ringHz), decayFrom(at, 0.006, level * 0.7));
}

// The wail: a slow rise and fall through a horn speaker.
void sirenWail(SynthBuffer& b) {
    auto f = [](double t) { return 650 + 850 * (0.5 - 0.5 * std::cos(kTwoPi * t / 4.0)); };
    b.addTone(0, b.seconds(), Wave::Saw, f, constant(0.5));
    b.addTone(0, b.seconds(), Wave::Sine, f, constant(0.5));
    b.lowPass(3500);
}

// The yelp: the same sweep, eight times faster.
void sirenYelp(SynthBuffer& b) {
    auto f = [](double t) { return 700 + 800 * (0.5 - 0.5 * std::cos(kTwoPi * t / 0.25)); };
    b.addTone(0, b.seconds(), Wave::Saw, f, constant(0.5));
    b.addTone(0, b.seconds(), Wave::Sine, f, constant(0.5));
    b.lowPass(3500);
}

// The air-horn blast that clears a junction.
void buzzerHorn(SynthBuffer& b) {
    auto env = gateFor(0, b.seconds(), 0.03, 0.08);
    b.addTone(
        0, b.seconds(), Wave::Square, [](double t) { return 180 + 6 * std::sin(kTwoPi * 5 * t); }, env);
    b.addTone(0, b.seconds(), Wave::Saw, constant(271), env);
    b.lowPass(2200);
}

// The rapid hi-lo pulse.
void buzzerHiLo(SynthBuffer& b) {
    auto f = [](double t) { return std::fmod(t, 0.25) < 0.125 ? 960.0 : 640.0; };
    b.addTone(0, b.seconds(), Wave::Square, f, gateFor(0, b.seconds(), 0.01, 0.05, 0.6));
    b.lowPass(3000);
}

// Dispatcher chatter: squelch, voiced syllables through a narrow radio band, a roger beep.
void radio(SynthBuffer& b) {
    const double end = b.seconds();
    b.addNoise(0, 0.08, constant(0.5), 6000);
    constexpr double kSyllables[][2] = {{0.15, 0.18}, {0.38, 0.12}, {0.55, 0.22}, {0.85, 0.15}, {1.1, 0.25},
                                        {1.5, 0.12},  {1.68, 0.2},  {1.95, 0.16}, {2.2, 0.3}};
    for (const auto& s : kSyllables) {
        const double at = s[0], len = s[1];
        auto env = gateFor(at, len, 0.02, 0.04, 0.8);
        b.addTone(
            at, at + len, Wave::Saw, [at](double t) { return 140 + 40 * std::sin(kTwoPi * 3 * (t - at)); }, env);
        b.addNoise(at, at + len, gateFor(at, len, 0.02, 0.04, 0.25), 4000);
    }
    b.bandPass(1200, 0.9);
    b.addTone(end - 0.45, end - 0.37, Wave::Sine, constant(1250), gateFor(end - 0.45, 0.08, 0.005, 0.005, 0.3));
    b.addNoise(end - 0.3, end - 0.2, constant(0.3), 6000);
}

void indicator(SynthBuffer& b) {
    click(b, 0.0, 2400, 1.0);
    click(b, 0.25, 1700, 0.7);
}

void horn(SynthBuffer& b) {
    auto env = gateFor(0, b.seconds(), 0.01, 0.06);
    b.addTone(0, b.seconds(), Wave::Saw, constant(420), env);
    b.addTone(0, b.seconds(), Wave::Saw, constant(525), env);
    b.lowPass(2500);
}

// A pea whistle: a high tone warbled by the pea, and breath.
void whistle(SynthBuffer& b) {
    auto f = [](double t) { return 2900 + 220 * std::sin(kTwoPi * 28 * t); };
    b.addTone(0, b.seconds(), Wave::Sine, f, gateFor(0, b.seconds(), 0.03, 0.12, 0.8));
    b.addNoise(0, b.seconds(), gateFor(0, b.seconds(), 0.03, 0.12, 0.08));
}

// The ratchet of the cuffs closing, then the lock.
void handcuffs(SynthBuffer& b) {
    for (int i = 0; i < 7; ++i) {
        const double at = 0.1 + 0.045 * i;
        click(b, at, 3100 + 90 * i, 0.6);
        bell(b, at, 4700, 0.03, 0.15);
    }
    click(b, 0.62, 2200, 1.0);
    bell(b, 0.62, 3300, 0.12, 0.4);
}

void uiClick(SynthBuffer& b) { click(b, 0, 1800, 1.0); }

void tick(SynthBuffer& b) { b.addTone(0, b.seconds(), Wave::Sine, constant(3000), decayFrom(0, 0.005)); }

// The drawer's clatter and the ring of the register.
void cash(SynthBuffer& b) {
    click(b, 0.0, 900, 0.6);
    click(b, 0.05, 1100, 0.6);
    click(b, 0.1, 800, 0.8);
    bell(b, 0.15, 2093, 0.35, 0.6);
    bell(b, 0.15, 2637, 0.30, 0.4);
}

// Two low buzzes: "you cannot afford that".
void notEnough(SynthBuffer& b) {
    for (double at : {0.0, 0.24})
        b.addTone(at, at + 0.18, Wave::Square, constant(140), gateFor(at, 0.18, 0.01, 0.02, 0.6));
    b.lowPass(1500);
}

// An idling four-cylinder at 1200 rpm: forty firing strokes a second, each a thump of exhaust
// ringing in the pipe and a puff of noise, the four cylinders a little unequal in strength and
// timing, over the crank's rumble. The mixer's pitch turns it into revs: the strokes come faster.
void engine(SynthBuffer& b) {
    constexpr double kFiringHz = 40;
    constexpr double kCylinderLevel[] = {1.0, 0.82, 0.93, 0.76};
    constexpr double kCylinderLag[] = {0.0, 0.0011, -0.0007, 0.0016};  // seconds off the even beat
    const int strokes = static_cast<int>(std::lround(b.seconds() * kFiringHz));
    for (int i = 0; i < strokes; ++i) {
        const int cylinder = i % 4;
        const double at = std::max(0.0, i / kFiringHz + kCylinderLag[cylinder]);
        const double level = kCylinderLevel[cylinder];
        const double end = std::min(b.seconds(), at + 0.03);
        b.addTone(at, end, Wave::Sine, constant(95), decayFrom(at, 0.007, level));
        b.addTone(at, end, Wave::Triangle, constant(230), decayFrom(at, 0.004, 0.35 * level));
        b.addNoise(at, std::min(b.seconds(), at + 0.012), decayFrom(at, 0.003, 0.5 * level), 1800);
    }
    b.addTone(0, b.seconds(), Wave::Sine, constant(kFiringHz / 2), constant(0.25));
    b.addTone(0, b.seconds(), Wave::Sine, constant(kFiringHz), constant(0.2));
    b.lowPass(1400);
}

// A tyre squeal: a wavering whine over road noise.
void screech(SynthBuffer& b) {
    auto f = [](double t) { return 1150 + 70 * std::sin(kTwoPi * 6 * t) + 30 * std::sin(kTwoPi * 13.7 * t); };
    b.addTone(0, b.seconds(), Wave::Triangle, f, constant(0.5));
    b.addTone(
        0, b.seconds(), Wave::Sine, [f](double t) { return 2 * f(t); }, constant(0.2));
    b.addNoise(0, b.seconds(), constant(0.25), 3000);
}

void checkpoint(SynthBuffer& b) {
    bell(b, 0.0, 1318.5, 0.25, 0.6);
    bell(b, 0.12, 1760.0, 0.35, 0.7);
}

// A short brass fanfare rising to a held chord.
void finish(SynthBuffer& b) {
    constexpr double kRun[] = {523.25, 659.25, 783.99};
    for (int i = 0; i < 3; ++i) {
        const double at = 0.15 * i;
        b.addTone(at, at + 0.14, Wave::Saw, constant(kRun[i]), gateFor(at, 0.14, 0.01, 0.03, 0.5));
    }
    for (double hz : {523.25, 659.25, 783.99, 1046.5}) {
        auto f = [hz](double t) { return hz * (1 + 0.004 * std::sin(kTwoPi * 5.5 * t)); };
        b.addTone(0.45, b.seconds(), Wave::Saw, f, gateFor(0.45, b.seconds() - 0.45, 0.02, 1.2, 0.35));
    }
    b.lowPass(3000);
}

// A door or a lid: the latch lets go, then the panel swings on its hinge with a faint creak.
void doorOpen(SynthBuffer& b) {
    click(b, 0.0, 1900, 0.9);
    click(b, 0.05, 1400, 0.5);
    b.addTone(
        0.08, 0.45, Wave::Triangle, [](double t) { return 240 + 90 * t; }, gateFor(0.08, 0.37, 0.05, 0.2, 0.12));
    b.lowPass(4000);
}

// Shut: a dull thump of the panel and the latch catching.
void doorClose(SynthBuffer& b) {
    b.addTone(
        0.0, 0.25, Wave::Sine, [](double t) { return 95 - 40 * t; }, decayFrom(0.0, 0.07, 0.9));
    b.addNoise(0.0, 0.06, decayFrom(0.0, 0.02, 0.5), 900);
    click(b, 0.03, 1600, 0.6);
    b.lowPass(3000);
}

struct Recipe {
    std::string_view name;
    void (*make)(SynthBuffer&);
    double loopFold;  // seconds blended from the end into the start; 0 for one-shots
};

// clang-format off
constexpr Recipe kRecipes[] = {
    {"siren1", sirenWail, 0.02},  {"siren2", sirenYelp, 0.02},     {"buzzer1", buzzerHorn, 0},
    {"buzzer2", buzzerHiLo, 0},   {"radio", radio, 0},          {"indicator", indicator, 0},
    {"horn", horn, 0},            {"whistle", whistle, 0},      {"handcuffs", handcuffs, 0},
    {"click", uiClick, 0},        {"tick", tick, 0},            {"cash", cash, 0},
    {"notEnough", notEnough, 0},  {"engine", engine, 0.05},     {"screech", screech, 0.1},
    {"checkpoint", checkpoint, 0}, {"finish", finish, 0},       {"music", MusicLoop::compose, 0.25},
    {"doorOpen", doorOpen, 0},    {"doorClose", doorClose, 0},
};
// clang-format on

}  // namespace

std::vector<float> ClipSynthesiser::synthesise(std::string_view name, float seconds) const {
    for (const Recipe& r : kRecipes) {
        if (r.name != name) continue;
        SynthBuffer b(rate_, seconds + r.loopFold);
        r.make(b);
        if (r.loopFold > 0) b.foldLoop(r.loopFold);
        b.normalise(0.8);
        std::vector<float> samples = b.take();
        samples.resize(static_cast<std::size_t>(std::lround(seconds * rate_)));
        return samples;
    }
    return {};
}

}  // namespace platform
