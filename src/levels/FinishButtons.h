#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace levels {

// On the finish menu panel: each time it is shown, only the buttons of the mode "StartGO" names
// stay on beside Garage: parking levels Continue (to the parking list) and Retry, checkpoint
// levels Continue (to the checkpoint list) and Retry, the race track Next.
class FinishButtons final : public platform::Script {
public:
    std::string_view className() const override { return "FinishButtons"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> Continue;
    platform::Ref<platform::SceneObject> ContinueCheckpoint;
    platform::Ref<platform::SceneObject> Next;
    platform::Ref<platform::SceneObject> Retry;

protected:
    void activated() override;
};

}  // namespace levels
