#pragma once
#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"
#include "platform/scene/SceneObject.h"

namespace diagnostics {

// Every frame gives `go` the world rotation of `go2`, rebuilt from go2's Euler angles.
class test final : public platform::Script {
public:
    std::string_view className() const override { return "test"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> go;   // the object that is turned
    platform::Ref<platform::SceneObject> go2;  // the object whose rotation is copied

protected:
    void frame() override;
};

}  // namespace diagnostics
