#pragma once
#include "levels/RunClock.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace levels {

// The running time of a timed level on the driving screen, m:ss.cc from 0:00.00 until the first
// driving input; hidden in untimed modes. Its object stays on: what hides is `shown`.
class RunTimeHud final : public platform::Script {
public:
    std::string_view className() const override { return "RunTimeHud"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<RunClock> clock;
    platform::Ref<platform::Text> time;
    platform::Ref<platform::SceneObject> shown;

protected:
    void frame() override;
};

}  // namespace levels
