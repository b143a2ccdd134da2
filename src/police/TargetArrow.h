#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace police {

// Keeps its object's forward axis on `target`, world up as up: an arrow over the player's car
// that points at a suspect.
class TargetArrow final : public platform::Script {
public:
    std::string_view className() const override { return "TargetArrow"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> target;  // may be empty: the arrow then stays as it is

protected:
    void frame() override;
};

}  // namespace police
