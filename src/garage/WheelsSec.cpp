#include "garage/WheelsSec.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "garage/NumberedFields.h"
#include "garage/PartSwitch.h"
#include "platform/audio/SoundSource.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace garage {
namespace {
// A local-z turn adds to the last-applied Euler angle, so setting it is an exact tilt.
void tilt(platform::SceneObject& wheel, float camberDegrees) {
    glm::vec3 euler = wheel.transform().localEulerAngles();
    euler.z = -camberDegrees;
    wheel.transform().setLocalEulerAngles(euler);
}
}  // namespace


WheelsSec::WheelsSec()
    : shop(catalogues::kWheels, {.flagTestBeforePreview = true}, counter,
           {.preview = [this](int k) { showOnly(k); },
            .showSaved = [this](int k) { showOnly(k); },
            .afterChoice = [this] {
                resetCamber();
                showCamber();
            },
            .afterTooFewCoins = {}}) {}

void WheelsSec::reflect(platform::Reflection& r) {
    r.field("click", counter.click);
    reflectWheelsFamily(r, rimSets);
    r.field("WheelMenu", shop.parts.itemMenus[0]);
    r.field("DoYouWantWheel", shop.parts.buyDialogue);
    reflectNumbered(r, "WheelLocked", shop.parts.padlocks);
    reflectDialogueFields(r, counter, shop);
    r.field("slider1", slider1);
    r.field("slider2", slider2);

    r.operation("Wheel1", this, &WheelsSec::Wheel1);
    r.operation("Wheel2", this, &WheelsSec::Wheel2);
    r.operation("Wheel3", this, &WheelsSec::Wheel3);
    r.operation("Wheel4", this, &WheelsSec::Wheel4);
    r.operation("Wheel5", this, &WheelsSec::Wheel5);
    r.operation("Wheel6", this, &WheelsSec::Wheel6);
    r.operation("Wheel7", this, &WheelsSec::Wheel7);
    r.operation("Wheel8", this, &WheelsSec::Wheel8);
    r.operation("Wheel9", this, &WheelsSec::Wheel9);
    r.operation("Wheel10", this, &WheelsSec::Wheel10);
    r.operation("Wheel11", this, &WheelsSec::Wheel11);
    r.operation("Wheel12", this, &WheelsSec::Wheel12);
    r.operation("Wheel13", this, &WheelsSec::Wheel13);
    r.operation("WheelNO", this, &WheelsSec::WheelNO);
    r.operation("WheelBuyYES", this, &WheelsSec::WheelBuyYES);
    r.operation("WheelBuyNO", this, &WheelsSec::WheelBuyNO);
    r.operation("DisableAll", this, &WheelsSec::DisableAll);
}

void WheelsSec::Wheel1() { shop.choose(1); }
void WheelsSec::Wheel2() { shop.choose(2); }
void WheelsSec::Wheel3() { shop.choose(3); }
void WheelsSec::Wheel4() { shop.choose(4); }
void WheelsSec::Wheel5() { shop.choose(5); }
void WheelsSec::Wheel6() { shop.choose(6); }
void WheelsSec::Wheel7() { shop.choose(7); }
void WheelsSec::Wheel8() { shop.choose(8); }
void WheelsSec::Wheel9() { shop.choose(9); }
void WheelsSec::Wheel10() { shop.choose(10); }
void WheelsSec::Wheel11() { shop.choose(11); }
void WheelsSec::Wheel12() { shop.choose(12); }
void WheelsSec::Wheel13() { shop.choose(13); }
void WheelsSec::WheelNO() { shop.chooseDefault(); }
void WheelsSec::WheelBuyYES() { shop.yes(); }
// The camber was already reset by the choice that opened the dialogue.
void WheelsSec::WheelBuyNO() { shop.no(); }

void WheelsSec::start() {
    shop.sceneStart();
    const int saved = prefs().readInt(core::keys::kWheels);
    if (saved < 0 || saved > catalogues::kWheels.itemCount) showOnly(0);
}

void WheelsSec::DisableAll() {
    for (const auto& set : rimSets) hide(set);
}

void WheelsSec::showOnly(int set) {
    DisableAll();
    show(rimSets[static_cast<std::size_t>(set)]);
    showCamber();
}

void WheelsSec::resetCamber() {
    // The rim sets are already switched, so each slider's handler turns the wheel now tagged.
    prefs().writeFloat(core::keys::kCamberNew, 0);
    prefs().writeFloat(core::keys::kCamberNew2, 0);
    if (slider1) slider1->setValue(0);
    if (slider2) slider2->setValue(0);
}

void WheelsSec::showCamber() {
    const float front = prefs().readFloat(core::keys::kCamberNew);
    const float rear = prefs().readFloat(core::keys::kCamberNew2);
    for (const auto& ref : rimSets) {
        platform::SceneObject* set = ref.get();
        if (!set) continue;
        const bool onShow = set->activeSelf();
        for (const auto& wheel : set->children()) {
            if (wheel->tag() == core::names::kTagWheelFL) tilt(*wheel, onShow ? front : 0);
            if (wheel->tag() == core::names::kTagWheelBR) tilt(*wheel, onShow ? rear : 0);
        }
    }
}

}  // namespace garage
