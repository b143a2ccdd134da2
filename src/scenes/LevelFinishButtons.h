#pragma once

namespace core {
class Genel;
}
namespace frontend {
class LanguageFinish;
}
namespace levels {
class CheckpointGenel;
}
namespace platform {
class SceneObject;
}

namespace scenes {

// Completes the finish menu for the levels: beside its Continue and Garage buttons, a second
// Continue for the checkpoint list, Next for the race track and Retry, with FinishButtons
// choosing them by mode and `language` translating Next, Retry and the second Continue.
void buildLevelFinishButtons(platform::SceneObject& finishMenu, core::Genel& genel, levels::CheckpointGenel& series,
                             frontend::LanguageFinish& language);

}  // namespace scenes
