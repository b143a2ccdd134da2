#pragma once
#include "platform/anim/Animation.h"
#include "platform/character/CharacterController.h"
#include "platform/scene/Script.h"

namespace platform {

// Plays a character model's walking clip while its controller moves it, at a rate that follows
// the speed (so the feet keep pace with the ground), and its standing clip once it stops.
class WalkCycle final : public Script {
public:
    static constexpr const char* kWalkClip = "Walk";
    static constexpr const char* kStandClip = "Idle";

    std::string_view className() const override { return "WalkCycle"; }

    Ref<CharacterController> controller;  // empty: the model only stands
    Ref<Animation> clips;                 // has kWalkClip (looping) and kStandClip
    float clipSpeed = 1.6f;               // metres per second at which the walking clip plays at rate 1

protected:
    void frame() override;
};

}  // namespace platform
