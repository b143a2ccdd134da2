#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace vehicle {

// On the trigger around the car: shows the get-in button while the walking player stands in it
// and hides it when the player walks out. Other colliders change nothing.
class ArabayaBin final : public platform::Script {
public:
    std::string_view className() const override { return "ArabayaBin"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> ArabaBinButton;

protected:
    void triggerStay(const platform::Contact& c) override;
    void triggerExit(const platform::Contact& c) override;
};

}  // namespace vehicle
