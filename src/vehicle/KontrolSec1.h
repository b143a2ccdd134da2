#pragma once
#include "platform/audio/SoundSource.h"
#include "platform/carkit/CarControls.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace vehicle {

// The control-scheme prompt. Until a scheme has ever been picked ("KontrollerFirst" 1) the world
// starts frozen and silent behind it; a pick sets the car package's control mode, records that
// a pick was made, and lets the world run.
class KontrolSec1 final : public platform::Script {
public:
    std::string_view className() const override { return "KontrolSec1"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> obje1;       // the prompt with the three choices
    platform::Ref<platform::SceneObject> siyahEkran;  // the black screen, shown once a scheme is in force
    platform::Ref<platform::SoundSource> click;

    void DireksiyonSec();  // steering wheel
    void ArrowSec();       // touch buttons
    void GyroSec();        // tilt

protected:
    void wake() override;

private:
    void setWorldRunning(bool running);  // running, or frozen and silent behind the prompt
    void choose(platform::carkit::MobileControlMode mode);
};

}  // namespace vehicle
