#pragma once
#include <glm/vec2.hpp>

namespace levels {
class LevelsOyun;
class MissionPause;
}  // namespace levels
namespace platform {
class SceneObject;
class Text;
}  // namespace platform

namespace scenes {

struct MissionHudParts {
    platform::SceneObject& dashboard;          // the pause button; the driving dashboard buttons go here
    platform::SceneObject& controllerButtons;  // the driving controls go in here
    platform::SceneObject& equipment;          // the equipment buttons go in here
    platform::Text& progress;                  // busts or patrol points so far
    platform::SceneObject& complete;           // the reward panel, off
    platform::Text& completeText;
    platform::SceneObject& pauseMenu;
};

// Where the pause menu's box keeps INSTANT REPLAY's place free.
inline constexpr glm::vec2 kMissionInstantReplayAt{0, -30};

// The mission scene's interface: the mission's name, reward and target with the progress, the
// pause menu (resume, back to the mission menu), the reward panel and the loading overlay.
MissionHudParts buildMissionHud(platform::SceneObject& canvas, levels::LevelsOyun& list, levels::MissionPause& pause);

}  // namespace scenes
