/*
 * Builds everything the player needs on foot, the character, its camera and the walking controls,
 * and the switch between walking and driving. The character, its camera and GET IN start switched
 * off, so the scene opens on the driving side. ExitCarButton and GET IN then trade two sets of
 * objects: character, walking camera and walking controls against car camera, dashboard, driving
 * controls and equipment. On each button the DriverSeat call is bound ahead of the trade. The car
 * camera in Genel and the dashboard's exit button must exist before buildOnFoot runs.
 */
#include "scenes/OnFoot.h"

#include <string>
#include <vector>

#include "core/Genel.h"
#include "core/KeyTables.h"
#include "core/SceneNames.h"
#include "platform/anim/Animator.h"
#include "platform/character/CharacterController.h"
#include "platform/character/Joystick.h"
#include "platform/character/WalkCycle.h"
#include "platform/input/KeyShortcut.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TouchOnly.h"
#include "scenes/CarCabin.h"
#include "scenes/CollisionLayers.h"
#include "scenes/PlayerCar.h"
#include "scenes/SceneParts.h"
#include "scenes/UiParts.h"
#include "scenes/WalkerModels.h"
#include "scenes/WorldMenus.h"
#include "vehicle/ArabayaBin.h"
#include "vehicle/DriverSeat.h"
#include "vehicle/FixedButton.h"
#include "vehicle/ThirdPersonInput.h"
#include "vehicle/WalkingCharacterAvatar.h"

namespace scenes {
namespace {

using glm::vec2;
using platform::PointerEventType;
using platform::Ref;
using platform::SceneObject;
namespace names = core::names;

constexpr glm::vec4 kPadColor{0.92f, 0.94f, 1, 0.35f};
constexpr glm::vec4 kKnobColor{0.92f, 0.94f, 1, 0.8f};
constexpr glm::vec4 kGetInColor{0.1f, 0.55f, 0.22f, 0.95f};

// The two things buildOnFoot still needs from the finished character: the object to switch on and
// off, and the input to connect to the sticks and the jump button.
struct Walker {
    SceneObject& root;
    vehicle::ThirdPersonInput& input;
};

// Builds every selectable walker model under one character, so they share a single controller,
// animator and input, and a change of walker is only a change of which model is on.
Walker buildCharacter(platform::Scene& scene) {
    SceneObject& character = scene.create("Character");
    SceneObject& body = addEmpty(character, "Body", {0, 0, 0});
    body.setTag(std::string(names::kTagOyuncu));
    // The centre is half the height, 1.8 / 2 = 0.9, which puts the feet at the character's origin.
    body.add<platform::CapsuleCollider>(0.3f, 1.8f).center = {0, 0.9f, 0};
    platform::CharacterController::addBody(character);
    auto& controller = character.add<platform::CharacterController>();
    auto& animator = character.add<platform::Animator>();
    animator.addState("Locomotion");
    auto& choice = character.add<vehicle::WalkingCharacterAvatar>();
    choice.characterAnim = animator;
    // The model and avatar arrays run in step: slot 0 holds model 0 and "Avatar1". Only the first
    // model is left on, and the animator gets the matching avatar after the loop.
    for (int n = 0; n < kWalkerCount; ++n) {
        const WalkerModelParts model = buildWalkerModel(character, n);
        auto& cycle = model.model.add<platform::WalkCycle>();
        cycle.controller = controller;
        cycle.clips = model.clips;
        model.model.setActive(n == 0);
        choice.karakter[static_cast<std::size_t>(n)] = model.model;
        choice.Avatar[static_cast<std::size_t>(n)] = "Avatar" + std::to_string(n + 1);
    }
    animator.avatar = choice.Avatar[0];
    auto& input = character.add<vehicle::ThirdPersonInput>();
    character.setActive(false);
    return {character, input};
}

Ref<platform::Joystick> joystick(SceneObject& parent, std::string name, vec2 at, platform::Joystick::Side side) {
    SceneObject& pad = ui::element(parent, std::move(name), at, {420, 420});
    auto& look = pad.add<platform::Image>();
    look.sprite = "circle";
    look.setColor(kPadColor);
    SceneObject& knob = ui::element(pad, "Knob", {0, 0}, {170, 170});
    auto& knobLook = knob.add<platform::Image>();
    knobLook.sprite = "circle";
    knobLook.setColor(kKnobColor);
    // The knob lies over the pad's middle and would catch the touch there; the Joystick sits on
    // the pad, so touches have to pass through.
    knobLook.raycastTarget = false;
    pad.add<platform::TouchOnly>();
    return pad.add<platform::Joystick>(side);
}

// Runs on each click, in this order; `on` objects are switched on, `off` ones off.
struct Swap {
    std::vector<SceneObject*> off;
    std::vector<SceneObject*> on;
};

// The off list is bound first, so the old view goes before the new one appears, and an object
// named in both lists would end up on. Null entries are not allowed, as each pointer is
// dereferenced.
void bindSwap(SceneObject& button, const Swap& swap) {
    for (SceneObject* o : swap.off) ui::onClickShow(button, *o, false);
    for (SceneObject* o : swap.on) ui::onClickShow(button, *o, true);
}

}  // namespace

void buildOnFoot(platform::Scene& scene, core::Genel& genel, const PlayerCarParts& player, const WorldMenuParts& menus,
                 const CabinParts& cabin) {
    const Walker walker = buildCharacter(scene);
    SceneObject& camera = scene.create("CharacterCamera");
    camera.setTag(platform::Camera::kMainCameraTag);
    camera.add<platform::Camera>().setFarClip(300);
    camera.setActive(false);
    genel.CharacterG = walker.root;
    genel.CharacterCamera = camera;
    genel.karakter = walker.root;
    // A spot beside the car, 2.2 from its centre line; as a child of the car it moves and turns
    // with it.
    genel.yer = addEmpty(player.car, "Yer", {-2.2f, 0.05f, 0.3f});

    SceneObject& canvas = menus.characterControls;
    walker.input.LeftJoystick = joystick(canvas, "MoveStick", {-900, 330}, platform::Joystick::Side::Left);
    walker.input.RightJoyStick = joystick(canvas, "LookStick", {900, 330}, platform::Joystick::Side::Right);
    SceneObject& jump = ui::button(canvas, "JumpButton", "JUMP", {900, -60}, {260, 160}).object;
    auto& jumpButton = jump.add<vehicle::FixedButton>();
    // Jump follows press and release instead of a click, and its key is set to hold to match.
    ui::onEvent(jump, PointerEventType::PressBegin, jumpButton, "PointerDown");
    ui::onEvent(jump, PointerEventType::PressEnd, jumpButton, "PointerUp");
    jump.add<platform::KeyShortcut>(core::controls::kJump).hold = true;
    ui::keyCaption(jump, {-95, -52}, 30);
    walker.input.Button = jumpButton;
    // The dashboard and its pause button are off while walking: the walking controls bring their own.
    SceneObject& pause = ui::button(canvas, "PauseButton", "II", {1160, -610}, {150, 130}).object;
    ui::onClick(pause, genel, "Pause");
    pause.add<platform::KeyShortcut>(core::controls::kWalkPause).worksWhenCovered = true;
    SceneObject& getIn = ui::button(canvas, "GetInButton", "GET IN", {0, 420}, {420, 160}, kGetInColor).object;
    getIn.add<platform::KeyShortcut>(core::controls::kGetIn);
    ui::keyCaption(getIn, {-175, -52}, 30);
    getIn.setActive(false);

    // Its own untagged child, so only the car's solid body answers to "Player".
    SceneObject& zone = addEmpty(player.car, "ArabayaBin", {0, 1, 0});
    // Reaches 2.5 to either side of the car and 3.75 to front and rear, so the Yer spot at -2.2
    // lies inside it. As a trigger it does not block the walker.
    auto& reach = zone.add<platform::BoxCollider>(glm::vec3(5, 2.5f, 7.5f));
    reach.isTrigger = true;
    reach.meets = layers::kSceneryBlindMeets;
    zone.add<vehicle::ArabayaBin>().ArabaBinButton = getIn;

    auto& seat = player.car.add<vehicle::DriverSeat>();
    seat.car = player.controller;
    seat.driver = cabin.driver;
    SceneObject& carCamera = *genel.CarCamera;
    // Looked up by name, so renaming the button on the dashboard breaks this line.
    SceneObject& getOut = *menus.dashboard.child("ExitCarButton");
    getOut.add<platform::KeyShortcut>(core::controls::kGetOut);
    ui::keyCaption(getOut, {-56, -50}, 24);
    ui::onClick(getOut, seat, "Leave");
    // GET IN is left out of the objects switched on: showing the walking controls does not bring
    // it back, and turning it on is left to the ArabayaBin zone, which holds the button.
    bindSwap(getOut, {{&carCamera, &menus.dashboard, &menus.controllerButtons, &menus.equipment},
                      {&walker.root, &camera, &canvas}});
    ui::onClick(getIn, seat, "Take");
    // The button also switches itself off. Hiding the canvas alone would leave it marked as on,
    // and it would show at once on the next walk, wherever the player stood.
    bindSwap(getIn, {{&walker.root, &camera, &getIn, &canvas},
                     {&carCamera, &menus.dashboard, &menus.controllerButtons, &menus.equipment}});
}

}  // namespace scenes
