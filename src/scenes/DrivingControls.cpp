/*
 * Builds the on-screen driving controls and hands each one to CarControls, which keeps them beside
 * the car's controller. Steering comes as three groups in one corner; the pedals and gear buttons
 * sit in the opposite one. A pedal carries its own role and also calls operations on the lamps,
 * the handbrake and the chase camera, so one press reaches both the car and its effects. Those
 * operations are named by strings, which the compiler does not check against the scripts.
 */
#include "scenes/DrivingControls.h"

#include <algorithm>
#include <string>

#include "platform/carkit/CarController.h"
#include "platform/carkit/CarControls.h"
#include "platform/carkit/CarPedal.h"
#include "platform/carkit/DashboardButton.h"
#include "platform/carkit/SteeringWheelControl.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchOnly.h"
#include "scenes/PlayerCar.h"
#include "scenes/UiParts.h"
#include "vehicle/ChaseCameraExtension.h"
#include "vehicle/FrenSystem.h"
#include "vehicle/Handbrake.h"

namespace scenes {
namespace {

using glm::vec2;
using platform::PointerEventType;
using platform::SceneObject;
using platform::carkit::CarPedal;

constexpr glm::vec4 kPedalColor{0.16f, 0.17f, 0.2f, 0.85f};
constexpr glm::vec4 kGasColor{0.1f, 0.55f, 0.22f, 0.9f};
constexpr glm::vec4 kBrakeColor{0.7f, 0.12f, 0.1f, 0.9f};
constexpr glm::vec4 kSteeringColor{0.92f, 0.94f, 1, 0.8f};
// The pedals and the gears sit under the right thumb, steering under the left, whatever the
// window's shape; the steering stands clear of the instruments in the bottom left corner.
constexpr ui::Pin kPedals = ui::Pin::BottomRight;

// A hold-to-act control, its caption sized to fit the button.
platform::Ref<CarPedal> pedal(SceneObject& parent, std::string name, std::string_view caption, vec2 at, vec2 size,
                              glm::vec4 color, CarPedal::Role role, ui::Pin pin) {
    ui::ButtonParts b = ui::button(parent, std::move(name), caption, at, size, color);
    ui::pin(b.object, pin);
    // The smaller of a limit from the height and one from the width. HANDBRAKE at 250 by 150 gives
    // 45 from the height and 1.6 * 250 / 10 = 40 from its nine letters, so 40 is used. The added
    // one keeps an empty caption, as the arrows have, from dividing by zero.
    b.caption.fontSize = std::min(size.y * 0.3f, 1.6f * size.x / static_cast<float>(caption.size() + 1));
    return platform::Ref<CarPedal>(b.object.add<CarPedal>(role));
}

// The scene's press and release operations, which run before the pedal's own handlers.
void onHold(const platform::Ref<CarPedal>& p, platform::Script& script, std::string_view onPress,
            std::string_view onRelease) {
    // Can be called more than once for the same pedal with different scripts, as the brake does
    // for its lamps and the camera. The pedal must already be built, since its object is read
    // here.
    ui::onEvent(p->object(), PointerEventType::PressBegin, script, onPress);
    ui::onEvent(p->object(), PointerEventType::PressEnd, script, onRelease);
}

// One parent for a whole steering scheme, so hiding that single object hides all that belongs to
// it.
SceneObject& group(SceneObject& parent, std::string name) { return ui::fill(parent, std::move(name)); }

// A steering arrow is a pedal with no caption: the picture goes on the button's own image, and the
// role alone decides which way it steers.
platform::Ref<CarPedal> arrow(SceneObject& parent, std::string name, vec2 at, const char* sprite, CarPedal::Role role) {
    platform::Ref<CarPedal> p =
        pedal(parent, std::move(name), "", at, {240, 240}, kSteeringColor, role, ui::Pin::BottomLeft);
    p->object().get<platform::Image>()->sprite = sprite;
    return p;
}

// The schemes share the bottom left corner and overlap: the wheel covers x from -680 to -280, the
// left arrow from -690 to -450. All three groups are left active here, and their references go to
// CarControls.
void buildSchemes(SceneObject& panel, platform::carkit::CarControls& controls) {
    SceneObject& wheelGroup = group(panel, "SteeringWheel");
    SceneObject& wheel = ui::element(wheelGroup, "Wheel", {-480, 490}, {400, 400});
    ui::pin(wheel, ui::Pin::BottomLeft);
    auto& look = wheel.add<platform::Image>();
    look.sprite = "steeringWheel";
    look.setColor(kSteeringColor);
    controls.steeringWheel = wheel.add<platform::carkit::SteeringWheelControl>();
    controls.steeringWheelGroup = wheelGroup;

    SceneObject& arrows = group(panel, "TouchButtons");
    controls.leftButton = arrow(arrows, "Left", {-570, 500}, "arrowLeft", CarPedal::Role::SteerLeft);
    controls.rightButton = arrow(arrows, "Right", {-310, 500}, "arrowRight", CarPedal::Role::SteerRight);
    controls.touchButtonsGroup = arrows;

    // Tilting needs no control to press, so this group holds only a hint.
    SceneObject& tilt = group(panel, "Tilt");
    platform::Text& hint = ui::label(tilt, "Hint", "TILT TO STEER", {-420, 560}, {560, 90}, 54);
    hint.bold = true;
    ui::pin(hint.object(), ui::Pin::BottomLeft);
    controls.tiltGroup = tilt;
}

// Drive and reverse, which also switch the reverse lamps: touch controls, as the gear keys press
// them. And the damage switch, in the column of the view button.
void buildGearButtons(SceneObject& dashboard, const PlayerCarParts& player, platform::carkit::CarControls& controls) {
    auto& gears = dashboard.add<platform::carkit::DashboardButton>();
    gears.car = player.controller;
    SceneObject& drive = ui::button(dashboard, "DriveButton", "D", {570, 350}, {150, 130}).object;
    ui::pin(drive, kPedals);
    // A gear button has two click bindings, one for the gear and one for the reverse lamps.
    // Dropping either would let the lamps and the gear disagree.
    ui::onClick(drive, gears, "vitesD");
    ui::onClick(drive, player.lamps, "ReverseOFF");
    SceneObject& reverse = ui::button(dashboard, "ReverseButton", "R", {730, 350}, {150, 130}, ui::kDangerColor).object;
    ui::pin(reverse, kPedals);
    ui::onClick(reverse, gears, "vitesR");
    ui::onClick(reverse, player.lamps, "ReverseON");
    controls.driveButton = drive;
    controls.reverseButton = reverse;
    // Set on each gear button and not on the dashboard, which also carries the damage button.
    for (SceneObject* gear : {&drive, &reverse}) gear->add<platform::TouchOnly>();
    SceneObject& damage = ui::button(dashboard, "DamageButton", "DMG", {1160, 90}, {150, 110}).object;
    ui::pin(damage, ui::Pin::Right);
    ui::onClick(damage, player.controller, "DamageKullan");
}

}  // namespace

void buildDrivingControls(SceneObject& controllerButtons, SceneObject& dashboard, const PlayerCarParts& player,
                          vehicle::ChaseCameraExtension& chase) {
    // Added first, because buildSchemes and buildGearButtons fill in its fields.
    auto& controls = controllerButtons.add<platform::carkit::CarControls>();
    controls.car = player.controller;
    controllerButtons.add<platform::TouchOnly>();
    buildSchemes(controllerButtons, controls);

    // The three pedals stand side by side with narrow gaps: the handbrake ends at x 765, the brake
    // runs from 775 to 1005 and the gas starts at 1030. Widening one means moving its neighbours.
    controls.gasPedal =
        pedal(controllerButtons, "GasPedal", "GAS", {1130, 470}, {200, 340}, kGasColor, CarPedal::Role::Gas, kPedals);
    onHold(controls.gasPedal, chase, "PressedGas", "PressedGasNO");
    controls.brakePedal = pedal(controllerButtons, "BrakePedal", "BRAKE", {890, 530}, {230, 220}, kBrakeColor,
                                CarPedal::Role::Brake, kPedals);
    onHold(controls.brakePedal, player.lamps, "BrakeON", "BrakeOFF");
    onHold(controls.brakePedal, chase, "PressedBrake", "PressedBrakeNO");
    controls.handbrakeButton = pedal(controllerButtons, "HandbrakeButton", "HANDBRAKE", {640, 570}, {250, 150},
                                     kPedalColor, CarPedal::Role::Handbrake, kPedals);
    onHold(controls.handbrakeButton, player.handbrake, "HandBrakeOn", "HandBrakeOff");

    buildGearButtons(dashboard, player, controls);
}

}  // namespace scenes
