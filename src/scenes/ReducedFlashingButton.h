#pragma once
#include <glm/vec2.hpp>

namespace platform {
class SceneObject;
}

namespace scenes {

// The reduced-flashing switch of a menu: a button whose ReducedFlashingToggle flips the option
// and shows its state in the caption.
void buildReducedFlashingButton(platform::SceneObject& menu, glm::vec2 at, glm::vec2 size);

}  // namespace scenes
