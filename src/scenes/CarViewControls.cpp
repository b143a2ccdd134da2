/*
 * Puts a ZarvoCamera on the player car and hands it what it works with: the main camera, the
 * cabin's views and moving parts, the sounds and the dashboard buttons. Control then runs the
 * other way, as a click, key or arrow press calls one of its operations by name. The cabin, the
 * dashboard and the touch arrows must exist before this runs, because they are looked up or linked
 * here, not created.
 */
#include "scenes/CarViewControls.h"

#include <string>

#include "core/Genel.h"
#include "core/KeyTables.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/KeyShortcut.h"
#include "platform/scene/ActivationLink.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/CarCabin.h"
#include "scenes/PlayerCar.h"
#include "scenes/UiParts.h"
#include "scenes/WorldMenus.h"
#include "vehicle/ZarvoCamera.h"

namespace scenes {
namespace {

using glm::vec2;
using platform::PointerEventType;
using platform::Ref;
using platform::SceneObject;

constexpr vec2 kFaceSize{240, 110};
constexpr glm::vec4 kCloseColor{0.45f, 0.2f, 0.6f, 1};

// Each sound gets a child object of its own under the host, so several sources can sit on one car
// and be told apart by name.
platform::SoundSource& sound(SceneObject& host, std::string name, const char* clip) {
    auto& s = host.addChild(std::move(name)).add<platform::SoundSource>();
    s.clip = clip;
    return s;
}

// Holds references only: the buttons belong to the dashboard and stay there when a Faces goes out
// of scope.
struct Faces {
    SceneObject& open;
    SceneObject& close;
};

// Two buttons in one place: the open face, shown while the part is shut, and the close face.
// Their column keeps to the screen's right edge below the middle, clear of the rear-view mirror
// the driver's seat sees above it.
Faces faces(SceneObject& dashboard, const std::string& part, vec2 at, vehicle::ZarvoCamera& z, const char* openOp,
            const char* closeOp) {
    SceneObject& open = ui::button(dashboard, part + "OpenButton", "OPEN " + part, at, kFaceSize).object;
    ui::onClick(open, z, openOp);
    SceneObject& close =
        ui::button(dashboard, part + "CloseButton", "CLOSE " + part, at, kFaceSize, kCloseColor).object;
    ui::onClick(close, z, closeOp);
    // The parts start shut, so the close face starts hidden; otherwise both faces would lie on top
    // of each other.
    close.setActive(false);
    for (SceneObject* face : {&open, &close}) {
        face->child("Text")->get<platform::Text>()->fontSize = 40;
        ui::pin(*face, ui::Pin::Right);
    }
    return {open, close};
}

}  // namespace

void buildCarViewControls(core::Genel& genel, const PlayerCarParts& player, const WorldMenuParts& menus,
                          const CabinParts& cabin) {
    SceneObject& car = player.car;
    // "CarCamera" holds every car view: the cabin's ride with the car and go with the rig.
    genel.CarCamera->add<platform::ActivationLink>().linked = cabin.views;
    auto& z = car.add<vehicle::ZarvoCamera>();
    z.click = sound(car, "ViewClick", "click");
    z.Camera1 = genel.AnaCamera;
    z.Camera2 = cabin.seatView;
    z.Camera3 = cabin.bonnetView;
    z.Camera4 = cabin.highView;
    z.IcKamera = cabin.interior;
    z.DireksiyonGenel = cabin.outsideWheel;
    z.IcDireksiyon = cabin.insideWheel;
    // Both come with the instruments, built before.
    if (SceneObject* gauge = menus.dashboard.child("SecondDial")) z.Gosterge2 = *gauge;
    z.CarKarakter = cabin.driver;
    // A car with no "Engine" child is accepted, but a child of that name must carry a SoundSource,
    // since the result of get is dereferenced directly.
    if (SceneObject* engine = car.child("Engine")) z.EngineSes = *engine->get<platform::SoundSource>();
    z.DireksiyonAnim = cabin.steering;
    z.kapilar = cabin.doors;
    z.Bagaj = cabin.boot;
    z.kaput = cabin.bonnet;
    z.bagajOpenSes = sound(car, "OpenSound", "doorOpen");
    z.bagajCloseSes = sound(car, "CloseSound", "doorClose");

    SceneObject& dash = menus.dashboard;
    SceneObject& view = ui::button(dash, "ViewButton", "VIEW", {1160, -170}, {150, 110}).object;
    ui::pin(view, ui::Pin::Right);
    ui::onClick(view, z, "CameraDegis");
    view.add<platform::KeyShortcut>(core::controls::kCameraView);
    ui::keyCaption(view, {-56, -50}, 24);  // on the corner, clear of a long caption
    // The three pairs share x 945 and step by 130 in y, so faces 110 high leave a gap of 20
    // between rows.
    const Faces doors = faces(dash, "DOORS", {945, -170}, z, "KapilarAc", "KapilarKapat");
    const Faces boot = faces(dash, "BOOT", {945, -40}, z, "BagajAc", "BagajKapat");
    const Faces bonnet = faces(dash, "BONNET", {945, 90}, z, "KaputAc", "KaputKapat");
    // Each face is handed over twice, as the object and as the Button on it, and both must come
    // from the same face.
    z.kapilarButon1 = doors.open;
    z.kapilarButon2 = doors.close;
    z.kapilarImage1 = *doors.open.get<platform::Button>();
    z.kapilarImage2 = *doors.close.get<platform::Button>();
    z.bagajButon1 = boot.open;
    z.bagajButon2 = boot.close;
    z.bagajImage1 = *boot.open.get<platform::Button>();
    z.bagajImage2 = *boot.close.get<platform::Button>();
    z.kaputButon1 = bonnet.open;
    z.kaputButon2 = bonnet.close;
    z.kaputImage1 = *bonnet.open.get<platform::Button>();
    z.kaputImage2 = *bonnet.close.get<platform::Button>();

    SceneObject& arrows = *menus.controllerButtons.child("TouchButtons");
    // Each arrow reports both ends of a press, so the steering also learns when it is let go. The
    // first entry spells out std::tuple to fix the element type that the second entry's bare
    // braces convert to.
    for (auto [arrow, press, release] : {std::tuple{"Left", "DireksiyonSolButon", "DireksiyonSolButonBirak"},
                                         {"Right", "DireksiyonSagButon", "DireksiyonSagButonBirak"}}) {
        ui::onEvent(*arrows.child(arrow), PointerEventType::PressBegin, z, press);
        ui::onEvent(*arrows.child(arrow), PointerEventType::PressEnd, z, release);
    }
}

}  // namespace scenes
