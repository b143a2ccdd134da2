/*
 * Connects the rim sets to a ShopPattern and keeps the camber of their wheels in step with the
 * store. A choice first runs showOnly, which tilts the new set by the stored camber, then the
 * after-choice hook, which zeroes the camber and tilts again. showCamber sets angles from the
 * stored values instead of adding to them, so repeated calls do not build up.
 */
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
    // A camber of 5 gives z = -5 whatever z was before; x and y keep their values.
    euler.z = -camberDegrees;
    wheel.transform().setLocalEulerAngles(euler);
}
}  // namespace

WheelsSec::WheelsSec()
    : shop(catalogues::kWheels, {.flagTestBeforePreview = true}, counter,
           {.preview = [this](int k) { showOnly(k); },
            .showSaved = [this](int k) { showOnly(k); },
            .afterChoice =
                [this] {
                    // showCamber reads the store, so it must follow the reset. It also straightens
                    // the wheels when no slider is wired.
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

    r.operationFamily("Wheel", 1, catalogues::kWheels.itemCount, this, &WheelsSec::choose);
    r.operation("WheelNO", this, &WheelsSec::WheelNO);
    r.operation("WheelBuyYES", this, &WheelsSec::WheelBuyYES);
    r.operation("WheelBuyNO", this, &WheelsSec::WheelBuyNO);
    r.operation("DisableAll", this, &WheelsSec::DisableAll);
}

void WheelsSec::choose(int item) { shop.choose(item); }
void WheelsSec::WheelNO() { shop.chooseDefault(); }
void WheelsSec::WheelBuyYES() { shop.yes(); }
// The camber was already reset by the choice that opened the dialogue.
void WheelsSec::WheelBuyNO() { shop.no(); }

void WheelsSec::start() {
    shop.sceneStart();
    const int saved = prefs().readInt(core::keys::kWheels);
    // The pattern shows nothing for a saved value such as -1 or 14, so the default set is put on
    // here.
    if (saved < 0 || saved > catalogues::kWheels.itemCount) showOnly(0);
}

void WheelsSec::DisableAll() {
    for (const auto& set : rimSets) hide(set);
}

void WheelsSec::showOnly(int set) {
    DisableAll();
    // Slot 0 is the default set, so the item number is the index without a shift. The set must be
    // shown before showCamber, which asks each set whether it is active.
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
            // Children with neither of the two tags keep their angle.
            if (wheel->tag() == core::names::kTagWheelFL) tilt(*wheel, onShow ? front : 0);
            if (wheel->tag() == core::names::kTagWheelBR) tilt(*wheel, onShow ? rear : 0);
        }
    }
}

}  // namespace garage
