#pragma once
#include "platform/audio/SoundSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Script.h"

namespace vehicle {

// The engine sound: its pitch rises with the car's speed every frame (the recorded pitch at rest,
// twice it at 75 km/h), its loudness follows the gas pedal. The camera views also set the same
// source's volume; the last to run decides.
class EngineSound final : public platform::Script {
public:
    std::string_view className() const override { return "CarSoundNew"; }
    void reflect(platform::Reflection& r) override;

    static constexpr float kGasVolume = 0.8f;
    static constexpr float kIdleVolume = 0.6f;

    platform::Ref<platform::SoundSource> Motor;
    platform::Ref<platform::RigidBody> Ship;  // the car whose speed sets the pitch
    float currentSpeed = 0;                   // km/h, measured in the last frame
    float pitch = 0;                          // the speed's part of the pitch, currentSpeed / 75

    void GazBas();    // the gas pedal's press begins
    void GazBasNO();  // and ends

protected:
    void frame() override;
};

}  // namespace vehicle
