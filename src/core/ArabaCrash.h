#pragma once
#include "platform/carkit/CarController.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace core {

// On the player car: hitting a building opens the crash menu and takes the controls away; the
// car rolls on under physics and the world keeps running behind the menu. Switched off by the
// final checkpoint, after which a crash opens nothing.
class ArabaCrash final : public platform::Script {
public:
    std::string_view className() const override { return "ArabaCrash"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> failMenu;
    platform::Ref<platform::carkit::CarController> car;

protected:
    void collisionEnter(const platform::Contact& contact) override;
};

}  // namespace core
