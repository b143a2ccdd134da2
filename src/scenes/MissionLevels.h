#pragma once

namespace frontend {
class LanguagePolis;
}
namespace levels {
class LevelsOyun;
}
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

struct MissionMapParts;
struct MissionHudParts;

struct MissionLevelsContext {
    platform::Scene& scene;
    const MissionMapParts& map;
    levels::LevelsOyun& list;
    frontend::LanguagePolis& language;  // the busted overlay's caption
    const MissionHudParts& hud;
    platform::SceneObject& playerCar;
    platform::SceneObject& carViews;          // the object holding the car's views
    platform::SceneObject& drivingInterface;  // hidden while a bust plays
};

// "Missions/Level1" .. "Level20", each off until the mission list picks it, built from the
// mission content table: the suspects with their arrows, or the patrol points, and the goal
// that wins the mission.
void buildMissionLevels(const MissionLevelsContext& context);

}  // namespace scenes
