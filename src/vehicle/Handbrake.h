#pragma once
#include "platform/anim/Animation.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace vehicle {

// The handbrake's lever clips, tyre smoke and screech. The screech volume follows the car's
// speed every frame; whether a pull shows smoke is decided at the moment of pulling.
class Handbrake final : public platform::Script {
public:
    std::string_view className() const override { return "Handbrake"; }
    void reflect(platform::Reflection& r) override;

    static constexpr float kSmokeSpeed = 30;  // km/h; smoke only above it

    platform::Ref<platform::Animation> hand;            // clips "Handbrake" and "HandbrakeTers"
    platform::Ref<platform::SceneObject> Burnout;       // the tyre smoke
    platform::Ref<platform::SoundSource> BurnoutSound;  // the screech
    platform::Ref<platform::RigidBody> Car;             // its speed drives sound and smoke
    float currentSpeed = 0;                             // km/h, as measured in the last frame
    bool ok = false;                                    // when set, the screech volume stays where it is

    void HandBrakeOn();
    void HandBrakeOff();

    // Silent up to 22.5 km/h, full from 97.5 km/h (the source clamps to 0..1).
    static float screechVolume(float kmh) { return kmh / 75 - 0.3f; }

protected:
    void frame() override;

private:
    bool smokeOk = false;
};

}  // namespace vehicle
