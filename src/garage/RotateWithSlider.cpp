/*
 * Turns slider movement into wheel tilt and stores the front and rear camber. The handler is
 * registered before the saved value is set, so loading takes the same path as a drag.
 */
#include "garage/RotateWithSlider.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Slider.h"

namespace garage {
namespace {

constexpr int kFront = 0;
constexpr int kRear = 1;

}  // namespace

void RotateWithSlider::reflect(platform::Reflection& r) {
    r.field("sayi", sayi);
    r.field("slider", slider);
    r.field("Wheel", Wheel);
    r.field("previousValue", previousValue);
}

void RotateWithSlider::wake() {
    if (!slider) return;
    slider->onValueChanged(*this, [this](float value) { OnSliderChanged(value); });
    // Must be read before setValue, because the handler turns the wheel by the distance from this
    // value.
    previousValue = slider->value();
    if (sayi == kFront) slider->setValue(prefs().readFloat(core::keys::kCamberNew));
    if (sayi == kRear) slider->setValue(prefs().readFloat(core::keys::kCamberNew2));
}

void RotateWithSlider::OnSliderChanged(float value) {
    if (sayi == kFront) Wheel = scene().findWithTag(core::names::kTagWheelFL);
    if (sayi == kRear) Wheel = scene().findWithTag(core::names::kTagWheelBR);
    // Going from 2 to 5 turns the wheel by -3 and going back by 3, so repeated drags do not add
    // up.
    if (Wheel) Wheel->transform().rotate({0, 0, -(value - previousValue)});
    previousValue = value;
    if (sayi == kRear) prefs().writeFloat(core::keys::kCamberNew2, value);
    if (sayi == kFront) prefs().writeFloat(core::keys::kCamberNew, value);
    prefs().flush();
}

}  // namespace garage
