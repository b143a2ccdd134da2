#pragma once
#include <string>

namespace frontend {
class TimedCaption;
}
namespace platform {
class SceneObject;
}

namespace scenes {

// A one-line banner near the top of the screen, built hidden in `layer` (a layer spanning the
// canvas), and the TimedCaption that shows it, on `host`: an object that stays active for as long
// as the banner may show, since the countdown runs there.
frontend::TimedCaption& buildCaptionBanner(platform::SceneObject& layer, std::string name, platform::SceneObject& host);

}  // namespace scenes
