#pragma once
#include <array>

#include <glm/vec2.hpp>

#include "platform/scene/Handle.h"

namespace core {
class Genel;
}
namespace frontend {
class LanguageOyun;
}
namespace platform {
class SceneObject;
class Script;
}  // namespace platform

namespace scenes {

// Where the replay buttons stand in the boxes of the pause, finish and crash menus: the menus keep
// those places free.
inline constexpr glm::vec2 kInstantReplayAt{0, -280};
inline constexpr glm::vec2 kWatchReplayOnFinishAt{290, 170};  // beside Retry
inline constexpr glm::vec2 kWatchReplayOnCrashAt{0, 70};
inline constexpr glm::vec2 kReplayButtonSize{560, 130};

struct WorldMenuParts {
    platform::SceneObject& canvas;
    platform::SceneObject& dashboard;          // pause, gears, get-out
    platform::SceneObject& controllerButtons;  // the driving controls go in here
    platform::SceneObject& equipment;          // "ButonlarCanvas": the equipment buttons go in here
    platform::SceneObject& policeMenus;        // menus of the police work, over the driving screen
    platform::SceneObject& characterControls;  // "KarakterCanvas", off
    platform::SceneObject& pauseMenu;
    platform::SceneObject& crashMenu;
    platform::SceneObject& finishMenu;
    platform::SceneObject& ratePrompt;
    platform::SceneObject& controlPrompt;  // the three choice buttons are "Steering", "Arrows", "Tilt"
    platform::SceneObject& blackScreen;
};

// The world's user interface: dashboard, pause, crash and finish menus, rating prompt, control
// prompt, black screen and loading overlay, wired to `genel` and to the 13 texts of `language`.
WorldMenuParts buildWorldMenus(platform::SceneObject& canvas, core::Genel& genel, frontend::LanguageOyun& language);

// The rating prompt, opening while the licence check is, stands clear of its card and buttons
// and lets presses through to them. Call it once the licence menu is built, before the scene
// goes live.
void placeRatePromptBesideLicenceCheck(const WorldMenuParts& menus, platform::SceneObject& licenceMenu);

}  // namespace scenes
