#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {

class RectTransform;
class ScrollView;

// On a dialogue's box laid out in columns side by side: where the screen spans fewer canvas units
// than the box is wide (with the canvas's margin on each side), the box takes its narrower and
// taller shape, each element listed moves by its own offset (a second column under the first),
// and the scroll view the box stands on, if any, holds the new shape. Where the screen is wide
// enough again, everything goes back to where the scene put it. Follows the screen each frame and
// at once when the box opens. On a full-screen group pinned round the screen's edges, `room`
// names what its wide layout needs instead: narrower or lower than that, its elements move into a
// tighter layout, so the group grows with the UI scale rather than shrinking to fit.
class Reflow final : public Script {
public:
    std::string_view className() const override { return "Reflow"; }

    struct Move {
        Ref<RectTransform> element;
        glm::vec2 by{0, 0};  // canvas units, while narrow
    };

    // Set while building the scene; the box is this script's object's RectTransform.
    glm::vec2 narrowSize{0, 0};  // the box's size while narrow
    glm::vec2 room{0, 0};        // canvas units without the margins; zero: the box's width binds
    std::vector<Move> moves;
    Ref<ScrollView> page;  // may be empty

protected:
    void wake() override;
    void activated() override { layOut(); }
    void frame() override { layOut(); }

private:
    void layOut();
    void apply(bool narrow);

    glm::vec2 wideSize_{0, 0};
    glm::vec2 wideSmallest_{0, 0};
    bool narrow_ = false;
};

}  // namespace platform
