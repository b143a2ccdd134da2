#pragma once
#include <glm/vec2.hpp>

namespace platform {
class SceneObject;
}
namespace frontend {
class Language;
}

namespace scenes {

// The OPTIONS panel, a hidden full-screen child "OptionsPanel" of `canvas`, in two columns: the
// volumes, the quality, the UI scale and the ghost car; the display, the window size, the language and the
// reduced-flashing switch; below them where the saves and the log are kept. BACK (or Esc) hides it and shows
// `returnTo`. Given the garage's `language`, its language button switches the language at once;
// without one (in a run, whose captions were chosen at load) it says where and when that applies.
platform::SceneObject& buildOptionsPanel(platform::SceneObject& canvas, platform::SceneObject& returnTo,
                                         frontend::Language* language);

// An OPTIONS button on `menu` that hides `menuPanel` (the menu, or the dimmed layer it sits on)
// and shows `options`.
platform::SceneObject& buildOptionsButton(platform::SceneObject& menu, platform::SceneObject& menuPanel,
                                          platform::SceneObject& options, glm::vec2 at, glm::vec2 size);

}  // namespace scenes
