#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace vehicle {

// The rear-view mirror: turns its camera so that it reflects the player's camera. It does
// nothing by itself; the scene calls CalculateRotation when the mirror should follow.
class Mirror final : public platform::Script {
public:
    std::string_view className() const override { return "Mirror"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> MirrorCam;  // the mirror's camera, turned here
    platform::Ref<platform::SceneObject> Playercam;  // the camera whose position the mirror reflects

    // The mirror's own Euler angles minus those of the look from the mirror to the player's
    // camera, angle by angle, become the mirror camera's local rotation.
    void CalculateRotation();
};

}  // namespace vehicle
