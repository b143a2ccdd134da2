#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace vehicle {

// Switches from one camera object to the interior one. The game calls this class "Script", as
// buttons and the console name it ("Script.IcCamera"); it lives in the vehicle namespace, so it
// never meets the platform's base class of the same name, which it spells out in full.
class Script final : public platform::Script {
public:
    std::string_view className() const override { return "Script"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> cam1;  // switched off
    platform::Ref<platform::SceneObject> cam2;  // then switched on

    void IcCamera();
};

}  // namespace vehicle
