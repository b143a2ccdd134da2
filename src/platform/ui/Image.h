#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace platform {

// A coloured rectangle filling its object's RectTransform, optionally with a sprite.
class Image final : public Component {
public:
    glm::vec4 color() const { return color_; }
    void setColor(glm::vec4 c) { color_ = c; }
    // How much of the image shows, filled from the left: 0..1, clamped (progress bars).
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }

    std::string sprite;         // a sprite or procedural look the renderer knows; empty = plain
    bool raycastTarget = true;  // takes pointer hits, blocking what is drawn below it
    float shadow = 0;           // canvas units a soft shadow spreads round it, drawn first (plain or
                                // "rounded" only); 0 for none

private:
    glm::vec4 color_{1, 1, 1, 1};
    float fillAmount_ = 1;
};

}  // namespace platform
