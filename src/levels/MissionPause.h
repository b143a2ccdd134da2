#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace levels {

// The mission scene's pause menu: the world stands still and falls silent while it is open.
class MissionPause final : public platform::Script {
public:
    std::string_view className() const override { return "MissionPause"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> pauseEkran;

    void Pause();
    void Devam();
};

}  // namespace levels
