#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// A text drawn in the world in its object's x-y plane, reading along +x with +y up, for a viewer
// looking along the object's +z: number plates and the back-window text.
class Text3D final : public Component {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    glm::vec4 color() const { return color_; }
    void setColor(glm::vec4 c) { color_ = c; }

    float characterSize = 0.1f;  // world units per line height
    TextAnchor anchor = TextAnchor::MiddleCenter;

private:
    std::string text_;
    glm::vec4 color_{0, 0, 0, 1};
};

}  // namespace platform
