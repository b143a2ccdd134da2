#include "core/GameClips.h"

#include "platform/audio/AudioClips.h"

namespace core {
namespace {

// Loops ("siren1", "engine", "music"...) are whole numbers of their own periods, so they wrap
// without a click; the synthesiser relies on these lengths.
// clang-format off
constexpr GameClip kClips[] = {
    {"siren1", 4.0f},    {"siren2", 2.0f},    {"buzzer1", 1.2f},  {"buzzer2", 1.0f},    {"radio", 3.0f},
    {"indicator", 0.5f}, {"horn", 0.8f},      {"whistle", 1.0f},  {"handcuffs", 0.9f},  {"click", 0.05f},
    {"tick", 0.03f},     {"cash", 1.0f},      {"notEnough", 0.5f}, {"engine", 1.0f},    {"screech", 1.5f},
    {"checkpoint", 0.8f}, {"finish", 2.4f},   {"music", 16.0f},
    {"doorOpen", 0.5f},  {"doorClose", 0.45f},
};
// clang-format on

}  // namespace

std::span<const GameClip> gameClips() { return kClips; }

void registerGameClips() {
    for (const GameClip& c : kClips) platform::AudioClips::define(std::string(c.name), c.seconds);
}

}  // namespace core
