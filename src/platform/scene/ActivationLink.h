#pragma once
#include "platform/scene/Script.h"

namespace platform {

class SceneObject;

// Switches another object on and off with its own object, for a part that has to live elsewhere
// in the hierarchy: the car's own view cameras ride with the car, yet belong to the rig that
// holds every car view. The linked object follows each change; it is never switched otherwise.
class ActivationLink final : public Script {
public:
    std::string_view className() const override { return "ActivationLink"; }
    void reflect(Reflection& r) override;

    Ref<SceneObject> linked;

protected:
    void activated() override;
    void deactivated() override;
};

}  // namespace platform
