#include "scenes/PoliceEquipment.h"

#include <string>

#include "core/KeyTables.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/KeyShortcut.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PlayerCar.h"
#include "scenes/UiParts.h"
#include "vehicle/AracGenel.h"
#include "vehicle/BlinkingLamps.h"

namespace scenes {
namespace {

using glm::vec2;
using platform::Image;
using platform::PointerEventType;
using platform::Ref;
using platform::SceneObject;
using vehicle::AracGenel;

constexpr glm::vec4 kIconColor{0.1f, 0.12f, 0.18f, 1};
constexpr glm::vec4 kArrowColor{0.2f, 0.95f, 0.3f, 1};
// Neighbours in the table are 150 apart, so buttons 130 wide leave a gap of 20. A larger size
// needs new positions as well.
constexpr vec2 kButtonSize{130, 130};

struct EquipmentButton {
    const char* name;
    const char* operation;         // bound to the click; for a hold button, to the press's start
    const char* releaseOperation;  // a hold button's end of press, or nullptr
    const char* icon;
    const char* badge;  // a small number in the corner, or ""
    vec2 at;
    ui::Pin pin;                                 // the screen edge the button keeps to on any window
    const platform::KeyBinding* key;             // nullptr for none
    Ref<Image> AracGenel::ButtonImages::*image;  // the image the operation tints, or nullptr
};

// A row along the top left, and the indicator trio in the bottom left corner, over the dials. One
// button a row:
// clang-format off
constexpr EquipmentButton kButtons[] = {
    {"Siren1Button", "Siren1", nullptr, "siren", "1", {-1180, -620}, ui::Pin::TopLeft, &core::controls::kSiren1, &AracGenel::ButtonImages::Siren1I},
    {"Siren2Button", "Siren2", nullptr, "siren", "2", {-1030, -620}, ui::Pin::TopLeft, &core::controls::kSiren2, &AracGenel::ButtonImages::Siren2I},
    {"Buzzer1Button", "Buzzer1", nullptr, "horn", "1", {-880, -620}, ui::Pin::TopLeft, nullptr, nullptr},
    {"Buzzer2Button", "Buzzer2ON", "Buzzer2OFF", "horn", "2", {-730, -620}, ui::Pin::TopLeft, nullptr, &AracGenel::ButtonImages::Buzzer2},
    {"RadioButton", "Radio", nullptr, "radio", "", {-580, -620}, ui::Pin::TopLeft, &core::controls::kRadio, &AracGenel::ButtonImages::radioI},
    {"LampButton", "Lamp", nullptr, "lightBar", "", {-430, -620}, ui::Pin::TopLeft, &core::controls::kLightBar, &AracGenel::ButtonImages::LampI},
    {"Lamp2Button", "Lamp2", nullptr, "flashers", "", {-280, -620}, ui::Pin::TopLeft, &core::controls::kFlashers, &AracGenel::ButtonImages::LampII},
    {"LeftSignalButton", "SinyalSolON", nullptr, "arrowLeft", "", {-1205, 280}, ui::Pin::BottomLeft, &core::controls::kLeftSignal, &AracGenel::ButtonImages::resim1},
    {"HazardButton", "Dortluler", nullptr, "hazard", "", {-1065, 280}, ui::Pin::BottomLeft, &core::controls::kHazard, &AracGenel::ButtonImages::dortlulerResim},
    {"RightSignalButton", "SinyalSagON", nullptr, "arrowRight", "", {-925, 280}, ui::Pin::BottomLeft, &core::controls::kRightSignal, &AracGenel::ButtonImages::resim2},
};
// clang-format on

platform::SoundSource& loop(SceneObject& parent, std::string name, const char* clip, float volume) {
    auto& s = parent.addChild(std::move(name)).add<platform::SoundSource>();
    s.clip = clip;
    s.loop = true;
    s.setVolume(volume);
    return s;
}

// A drawn picture inside a button; it lets the press through to the button.
Image& icon(SceneObject& parent, std::string name, const char* sprite, vec2 at, vec2 size, glm::vec4 color) {
    auto& image = ui::element(parent, std::move(name), at, size).add<Image>();
    image.sprite = sprite;
    image.setColor(color);
    image.raycastTarget = false;
    return image;
}

SceneObject& addButton(SceneObject& panel, const EquipmentButton& b, AracGenel& equipment) {
    ui::ButtonParts parts = ui::button(panel, b.name, "", b.at, kButtonSize, AracGenel::kNotEngaged);
    SceneObject& o = parts.object;
    ui::pin(o, b.pin);
    o.get<Image>()->sprite = "rounded";
    icon(o, "Icon", b.icon, {0, 0}, kButtonSize * 0.7f, kIconColor);
    if (*b.badge) {
        platform::Text& badge = ui::label(o, "Badge", b.badge, {42, 40}, {40, 44}, 38);
        badge.bold = true;
        badge.setColor(kIconColor);
    }
    if (b.releaseOperation) {
        ui::onEvent(o, PointerEventType::PressBegin, equipment, b.operation);
        ui::onEvent(o, PointerEventType::PressEnd, equipment, b.releaseOperation);
    } else {
        ui::onClick(o, equipment, b.operation);
    }
    if (b.key) {
        o.add<platform::KeyShortcut>(*b.key);
        ui::keyCaption(o, {-40, -44}, 30);
    }
    if (b.image) equipment.buttons.*b.image = *o.get<Image>();
    return o;
}

// The second buzzer sounds from its own button while it is held.
void addBuzzer2Sound(SceneObject& button) {
    // The object's active state works as the sound's switch: with playOnAwake set, activating it
    // starts the loop and deactivating it silences it. It is switched off straight away so that
    // the buzzer stays quiet until a press.
    platform::SoundSource& s = loop(button, "Sound", "buzzer2", 0.8f);
    s.playOnAwake = true;
    s.object().setActive(false);
    // The bindings are dereferenced unchecked, so addButton must have bound the button's press
    // events first. These two come on top of the script's own operations for the same events.
    auto& bindings = *button.get<platform::EventBindings>();
    bindings.bindSetActive(PointerEventType::PressBegin, s.object(), true);
    bindings.bindSetActive(PointerEventType::PressEnd, s.object(), false);
}

// A dashboard arrow: green, blinking with the car's indicator while it is shown, at a top corner
// of the speed dial.
Ref<SceneObject> arrow(SceneObject& dashboard, std::string name, const char* sprite, vec2 at) {
    SceneObject& o = ui::element(dashboard, std::move(name), at, {80, 80});
    ui::pin(o, ui::Pin::BottomLeft);
    o.add<vehicle::BlinkingLamps>();
    icon(o, "Arrow", sprite, {0, 0}, {80, 80}, kArrowColor);
    o.setActive(false);
    return o;
}

}  // namespace

void buildPoliceEquipment(platform::Scene& scene, SceneObject& equipment, SceneObject& dashboard,
                          const PlayerCarParts& player) {
    SceneObject& root = scene.create("PoliceEquipment");
    auto& arac = root.add<AracGenel>();
    arac.sounds.siren1Ses = loop(root, "Siren1", "siren1", 0.7f);
    arac.sounds.siren2Ses = loop(root, "Siren2", "siren2", 0.7f);
    arac.sounds.radioSes = loop(root, "Radio", "radio", 0.6f);
    arac.sounds.sinyalSes = loop(root, "TickLeft", "indicator", 0.5f);
    arac.sounds.sinyalSes2 = loop(root, "TickRight", "indicator", 0.5f);
    const PoliceCarFlashers& lamps = player.model.flashers;
    arac.lights.LambaRed = lamps.lightBar;
    arac.lights.Lamba2 = lamps.grille;
    arac.lights.SinyalSol = lamps.sinyalSol;
    arac.lights.SinyalSag = lamps.sinyalSag;
    arac.lights.DortlulerLight = lamps.dortluler;
    arac.arrows.AracIciSinyalSol = arrow(dashboard, "AracIciSinyalSol", "arrowLeft", {-1255, 390});
    arac.arrows.AracIciSinyalSag = arrow(dashboard, "AracIciSinyalSag", "arrowRight", {-945, 390});
    for (const EquipmentButton& b : kButtons) {
        SceneObject& button = addButton(equipment, b, arac);
        if (b.releaseOperation) addBuzzer2Sound(button);
    }
}

}  // namespace scenes
