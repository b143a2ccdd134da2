#pragma once
#include <array>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace levels {

inline constexpr int kRaceTrackLevelCount = 21;  // levels 0 .. 20

// The race-track series: the counter of finished races, "Checkpoint", picks the level the race
// track builds in mode 2 (none from 21 on: the track is free to drive), and the finish menu's
// next-level button reloads the world for the next one.
class CheckpointGenel final : public platform::Script {
public:
    std::string_view className() const override { return "CheckpointGenel"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> Loading;
    std::array<platform::Ref<platform::SceneObject>, kRaceTrackLevelCount> levels;  // Level0 .. Level20

    // Overlay, time scale 1; the garage after exactly 21 races, else the world again (also at
    // 22 and more, where the track then builds no level).
    void NextLevel();

protected:
    void start() override;
};

}  // namespace levels
