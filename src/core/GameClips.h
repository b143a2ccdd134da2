#pragma once
#include <span>
#include <string_view>

namespace core {

// Every sound the game plays is made in code; this is the one list of their names and lengths.
// The window synthesises the samples of every clip registered; headless runs register the same
// names and durations, so a clip's end falls on the same frame in both.
struct GameClip {
    std::string_view name;
    float seconds;
};

std::span<const GameClip> gameClips();

// Defines every clip of gameClips() in platform::AudioClips with its duration.
void registerGameClips();

}  // namespace core
