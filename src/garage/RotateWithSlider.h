#pragma once
#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class SceneObject;
class Slider;
}  // namespace platform

namespace garage {

// A camber slider: tilts a garage wheel about its own z axis by the change of the slider's value
// and saves the value. The tilt is applied as a difference, so the wheel's tilt is always minus
// the slider value plus the tilt it had when the slider stood at its scene value.
class RotateWithSlider final : public platform::Script {
public:
    std::string_view className() const override { return "RotateWithSlider"; }
    void reflect(platform::Reflection& r) override;

    int sayi = 0;  // 0 front camber, 1 rear camber, any other: a plain rotation slider for Wheel
    platform::Ref<platform::Slider> slider;
    // For sayi 0 and 1 looked up by tag ("WheelFL", "WheelBR") at every change; else scene-set.
    platform::Ref<platform::SceneObject> Wheel;
    float previousValue = 0;

    // The slider's value-changed handler, registered on wake.
    void OnSliderChanged(float value);

protected:
    // Runs before the scene's start steps, so the saved camber tilts the wheel before the player
    // touches anything.
    void wake() override;
};

}  // namespace garage
