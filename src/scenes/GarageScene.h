#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// The height of the plinth the garage car stands on, metres above the floor.
inline constexpr float kGaragePlinthHeight = 0.4f;

// "Garage": the garage room with the police car on show, which is also the main menu.
void buildGarageScene(platform::Scene& scene);

}  // namespace scenes
