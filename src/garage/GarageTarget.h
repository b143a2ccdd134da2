#pragma once
#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class SceneObject;
}

namespace garage {

// Keeps its object turned towards a target, every frame.
class GarageTarget final : public platform::Script {
public:
    std::string_view className() const override { return "GarageTarget"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> target;

protected:
    void frame() override;
};

}  // namespace garage
