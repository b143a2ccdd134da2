#pragma once
#include <string_view>

namespace platform {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kSandboxScene = "Sandbox";

// A small built-in scene for the console's own tests and for trying the engine by hand:
//   Diagnostics        FpsBelirt, fpsShow
//   Leader             Euler angles 10 20 30, tag "Player"
//   Turner             test (go: Turner/Arrow, go2: Leader)
//     Arrow
//   Props
//     Crate            at 1 2 3, painted with the blue material "CratePaint", a pale light
//       Lid            0 1 0 above the crate, tag "SpawnPoint"
//     Lamp             switched off, tag "Bina", an orange light
//       Bulb
//   Camera             the main camera, far clip 500
//   Probe              SandboxProbe (lamp: Props/Lamp, paint: CratePaint, glow: the crate's
//                      light), a looping sound playing at volume 0.8
//   UI                 a canvas (2560 x 1440 units, 1920 x 1080 pixels headless):
//     CountButton      clicks SandboxProbe.Count; centre at pixel 660 540
//     LockedButton     bound to SandboxProbe.LampOn but not clickable
//     Volume           a slider 0..1 at 0.5, spanning pixels 1110..1410 at y 540
//     Plate            an input field
//       Text
void buildSandbox(platform::Scene& scene);

}  // namespace scenes
