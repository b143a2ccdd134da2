#pragma once
#include <array>
#include <string>
#include <string_view>

#include "levels/TimedLevel.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
class Engine;
class Reflection;
}  // namespace platform

namespace levels {

inline constexpr int kLevelCount = 21;

// The numbered level series shared by the checkpoint and parking lists. One script holds it in
// the garage, where it is the list of level buttons, and one in the world, where it switches the
// chosen level on. It owns the fields the scene wires, under the names the scene uses.
class LevelList {
public:
    // `completedPrefix` names the completion flags ("CheckpointN" for "CheckpointN4");
    // `chosenKey` holds the level the list chose ("CheckpointPlayNew"); `series` is whose best
    // times and medals the buttons show.
    LevelList(std::string_view completedPrefix, std::string_view chosenKey, LevelSeries series)
        : completedPrefix_(completedPrefix), chosenKey_(chosenKey), series_(series) {}

    platform::Ref<platform::SceneObject> loading;
    platform::Ref<platform::SoundSource> click;
    // Garage: the padlock over the button of level 2 .. 21 ("Level2" at [0]); level 1 has none.
    std::array<platform::Ref<platform::SceneObject>, kLevelCount - 1> padlocks;
    // Garage: the completion mark on the button of level 1 .. 21 ("Mark1" at [0]).
    std::array<platform::Ref<platform::SceneObject>, kLevelCount> marks;
    // Garage: the medal mark on the button of level 1 .. 21, with its rank in a child "Rank", and
    // the best time under the number; both hidden until the level has a best.
    std::array<platform::Ref<platform::Image>, kLevelCount> medals;
    std::array<platform::Ref<platform::Text>, kLevelCount> bestTimes;
    // World: the objects of level 1 .. 21 ("Level1Game" at [0]), inactive until chosen.
    std::array<platform::Ref<platform::SceneObject>, kLevelCount> games;

    // Declares the fields and the operations Level1Play .. Level21Play, which call play(N).
    void reflect(platform::Reflection& r, platform::Engine& engine);

    // Garage: opens level N + 1 for each completed level N of 1..20 and marks the completed
    // levels, with the best time and the medal of each level that has one. Padlocks are only ever taken off: a list
    // shown again keeps what it opened.
    void showProgress(platform::Engine& engine) const;
    // World: switches on the level stored under the chosen key; a value outside 1..21 builds
    // nothing.
    void buildChosen(platform::Engine& engine) const;
    // A level button: overlay, click, store N, load the world. No test of the padlock: only the
    // padlock in front of the button keeps a locked level from being pressed.
    void play(platform::Engine& engine, int level) const;

private:
    void showBest(platform::Engine& engine, int level) const;

    std::string completedPrefix_;
    std::string chosenKey_;
    LevelSeries series_;
};

}  // namespace levels
