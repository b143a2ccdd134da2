#pragma once
#include <array>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace vehicle {

// On the walking character: when it starts, gives the animator the stored character's avatar and
// shows that character's model alone, then switches its own object off and on so that everything on it
// starts again with the new avatar. A stored value outside 0..3 changes nothing.
class WalkingCharacterAvatar final : public platform::Script {
public:
    std::string_view className() const override { return "CharacterSelect2"; }
    void reflect(platform::Reflection& r) override;

    static constexpr int kCount = 4;
    std::array<platform::Ref<platform::SceneObject>, kCount> karakter;  // karakter1 .. karakter4
    platform::Ref<platform::Animator> characterAnim;
    std::array<std::string, kCount> Avatar;  // Avatar1 .. Avatar4: each model's body description

protected:
    void start() override;
};

}  // namespace vehicle
