#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace platform {

// Immediate-mode labels: scripts draw them in their gui hook each pass, in screen pixels with
// the origin at the top left; the renderer shows the last complete pass.
class Gui {
public:
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    enum class Align { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter };
    struct Style {
        Align alignment = Align::UpperLeft;
        int fontSize = 14;  // pixels
        glm::vec4 color{1, 1, 1, 1};
    };
    struct Label {
        Rect rect;
        std::string text;
        Style style;
    };

    void beginPass() { labels_.clear(); }
    void label(Rect rect, std::string text, Style style) { labels_.push_back({rect, std::move(text), style}); }
    const std::vector<Label>& labels() const { return labels_; }

private:
    std::vector<Label> labels_;
};

}  // namespace platform
