/*
 * Adds a button to a menu with the toggle script on the same object; the script is given the
 * caption to update, and a click runs its Toggle operation by name.
 */
#include "scenes/ReducedFlashingButton.h"

#include "frontend/ReducedFlashingToggle.h"
#include "platform/scene/SceneObject.h"
#include "scenes/UiParts.h"

namespace scenes {

void buildReducedFlashingButton(platform::SceneObject& menu, glm::vec2 at, glm::vec2 size) {
    ui::ButtonParts b = ui::button(menu, "ReducedFlashingButton", "Reduced flashing: OFF", at, size);
    b.caption.fontSize = size.y * 0.33f;  // the options rows' type size
    auto& toggle = b.object.add<frontend::ReducedFlashingToggle>();
    toggle.caption = b.caption;
    ui::onClick(b.object, toggle, "Toggle");
}

}  // namespace scenes
