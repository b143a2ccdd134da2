#pragma once
#include <glm/vec2.hpp>

namespace platform {
class SceneObject;
}

namespace scenes {

// The KEYS panel, a hidden full-screen child "ControlsPanel" of `canvas`: a tab per context
// of the key bindings, each action's two keys as buttons that rebind them, the pad's control
// beside them (a button that rebinds it where it is a pad button), a line for what happened, RESET and BACK. BACK (or
// Esc) hides it and shows `returnTo`.
platform::SceneObject& buildControlsPanel(platform::SceneObject& canvas, platform::SceneObject& returnTo);

// A KEYS button at `at` on `box`, inside the options panel `options` (a child of `canvas`):
// it builds its controls panel on `canvas`, over the options, and opens it in their place.
platform::SceneObject& buildControlsButton(platform::SceneObject& box, platform::SceneObject& canvas,
                                           platform::SceneObject& options, glm::vec2 at, glm::vec2 size);

}  // namespace scenes
