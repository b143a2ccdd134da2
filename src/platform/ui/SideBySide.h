#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {

class Image;
class RectTransform;
class SceneObject;

// On a dialogue's panel (a backdrop Image over the whole screen with the dialogue's box in it)
// that may open while another panel is open, or see one open under it: a prompt over a menu.
// While one of its companions is open too, the dialogue's box and the companion's box move to
// the places given for the pair, and the backdrop is switched off (it neither dims the other
// nor takes its presses), so neither hides the other's buttons. Alone, each stands where the scene put it. The places
// are anchored positions in canvas units; the layout follows at once when the dialogue opens and each frame after.
class SideBySide final : public Script {
public:
    std::string_view className() const override { return "SideBySide"; }

    struct Companion {
        Ref<SceneObject> panel;      // counts as open while active in the hierarchy
        glm::vec2 dialogueAt{0, 0};  // the dialogue's box while both are open
        Ref<RectTransform> box;      // the companion's own box to move aside, or empty
        glm::vec2 boxAt{0, 0};
    };

    // Set while building the scene: the layout keeps its place in the list from the first time
    // the dialogue opens.
    Ref<RectTransform> dialogueBox;
    std::vector<Companion> companions;  // the first one open wins

protected:
    void wake() override;
    void activated() override { layOut(); }
    void deactivated() override { place(nullptr); }
    void frame() override { layOut(); }

private:
    void layOut();
    void place(const Companion* with);

    glm::vec2 dialogueHome_{0, 0};
    std::vector<glm::vec2> boxHomes_;  // by companion
    const Companion* placed_ = nullptr;
};

}  // namespace platform
