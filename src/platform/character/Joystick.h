#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Script.h"

namespace platform {

class Scene;

// An on-screen joystick: a round pad that gives a two-axis vector, each axis -1..1 (x right, y
// up), zero when released. Put it on the pad's UI element (with a RectTransform); a finger or
// the mouse pressed on the pad and dragged sets the vector from the pointer's offset from the
// pad's centre, its length capped at 1 at the pad's rim. An optional "Knob" child follows the
// vector. The keyboard and a game pad's sticks feed the same vector through holdSticks while no
// finger is on the pad.
class Joystick final : public Script {
public:
    enum class Side { Left, Right };  // which of a game pad's two sticks stands in for it

    explicit Joystick(Side side = Side::Left) : side_(side) {}
    std::string_view className() const override { return "Joystick"; }

    Side side() const { return side_; }
    glm::vec2 input() const { return touching_ ? touch_ : held_; }
    float horizontal() const { return input().x; }
    float vertical() const { return input().y; }

    // What the keys and pads hold now, for every active joystick on that side. Returns whether
    // any took it, which is whether walking controls are on screen at all.
    static bool holdSticks(Scene& scene, glm::vec2 left, glm::vec2 right);
    // The same for the joysticks of one side only.
    static bool hold(Scene& scene, Side side, glm::vec2 value);

protected:
    void wake() override;
    void deactivated() override;
    void frame() override;

private:
    void follow();

    Side side_;
    glm::vec2 touch_{0, 0};
    glm::vec2 held_{0, 0};
    bool touching_ = false;
};

}  // namespace platform
