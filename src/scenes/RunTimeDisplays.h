#pragma once

namespace levels {
class RunClock;
}
namespace platform {
class SceneObject;
}

namespace scenes {

// The running time on the driving screen, under the pause button.
void buildRunTimeHud(platform::SceneObject& dashboard, levels::RunClock& clock);
// The time, the best and its medal, and the "NEW BEST" badge at the top of the finish menu's box,
// between its title and its reward.
void buildFinishTimes(platform::SceneObject& finishMenu, levels::RunClock& clock);

}  // namespace scenes
