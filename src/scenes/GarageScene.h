#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// "Garage": the garage room with the police car on show, which is also the main menu.
void buildGarageScene(platform::Scene& scene);

}  // namespace scenes
