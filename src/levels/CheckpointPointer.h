#pragma once
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace levels {

// The on-screen pointer to the next checkpoint: while a gate of the running chain shows, the
// arrow turns towards it as seen from the car and the label gives its distance; with no gate
// showing the pointer hides.
class CheckpointPointer final : public platform::Script {
public:
    std::string_view className() const override { return "CheckpointPointer"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> car;
    platform::Ref<platform::SceneObject> arrow;               // a UI element pointing up at rest
    platform::Ref<platform::Text> distance;                   // "120 m"
    platform::Ref<platform::SceneObject> shown;               // what hides with no gate ahead
    std::vector<platform::Ref<platform::SceneObject>> gates;  // every checkpoint gate, set by the builders

protected:
    void frame() override;
};

}  // namespace levels
