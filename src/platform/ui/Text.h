#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// A UI text drawn in its object's RectTransform. UTF-8; the renderer's font covers Turkish.
class Text final : public Component {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    glm::vec4 color() const { return color_; }
    void setColor(glm::vec4 c) { color_ = c; }

    float fontSize = 40;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool raycastTarget = false;  // a text takes pointer hits only when this is set

private:
    std::string text_;
    glm::vec4 color_{0, 0, 0, 1};
};

}  // namespace platform
