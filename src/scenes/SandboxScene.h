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
//     Crate            at 1 2 3
//       Lid            0 1 0 above the crate, tag "SpawnPoint"
//     Lamp             switched off, tag "Bina"
//       Bulb
//   Probe              SandboxProbe (lamp: Props/Lamp)
void buildSandbox(platform::Scene& scene);

}  // namespace scenes
