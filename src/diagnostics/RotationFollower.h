#pragma once
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace diagnostics {

// Every frame gives `target` the world rotation of `source`, rebuilt from source's Euler angles.
class RotationFollower final : public platform::Script {
public:
    std::string_view className() const override { return "test"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> target;  // the object that is turned
    platform::Ref<platform::SceneObject> source;  // the object whose rotation is copied

protected:
    void frame() override;
};

}  // namespace diagnostics
