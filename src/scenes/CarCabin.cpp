/*
 * Adds the close-up parts of a police car: hinged panels, a steering wheel with its clips, camera
 * views, an interior with a rear-view mirror, and a driver figure. Each builder hangs its objects
 * under the car and records in one CabinParts what the caller will need to switch or play. The
 * seat view has to be made before the interior, because the mirror is given that camera object.
 * The views, the detailed wheel and the interior are all left switched off.
 */
#include "scenes/CarCabin.h"

#include <string>

#include "core/SceneNames.h"
#include "platform/anim/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/FrameCall.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "scenes/PoliceCarModel.h"
#include "scenes/SceneParts.h"
#include "scenes/WalkerModels.h"
#include "vehicle/Mirror.h"

namespace scenes {
namespace {

using glm::vec3;
using platform::Mesh;
using platform::SceneObject;
namespace names = core::names;

constexpr float kSwingSeconds = 1;  // the opening clips, as long as the sequences' waits
constexpr float kSteerSeconds = 0.25f;
constexpr float kDoorOpen = 62;  // degrees outwards
constexpr float kBootOpen = 72;  // degrees up
constexpr float kBonnetOpen = 55;
constexpr float kWheelTurn = 90;         // degrees the wheel turns on a steering button
constexpr vec3 kSeat{-0.4f, 0, -0.15f};  // the driver's place, on the floor
constexpr const char* kMirrorPicture = "InteriorMirror";

// A hinged part: a pivot at the hinge, the panel hanging from it, and `open`, `close` clips
// that turn the pivots at `paths` between shut (0) and the open angles.
struct Swing {
    std::string_view path;
    vec3 open;
};

// Keys every pivot in both clips, the closing one being the opening one reversed. Closing
// therefore starts from the full open angle: played on a shut part, it would first jump open. The
// paths are relative to `group`, which holds the Animation, so they must match the names of the
// pivots beneath it.
platform::Animation& hinges(SceneObject& group, std::string_view openClip, std::string_view closeClip,
                            std::initializer_list<Swing> swings) {
    auto& a = group.add<platform::Animation>();
    a.playAutomatically = false;
    auto& opening = a.addClip(std::string(openClip), kSwingSeconds);
    auto& closing = a.addClip(std::string(closeClip), kSwingSeconds);
    for (const Swing& s : swings) {
        opening.track(std::string(s.path), platform::AnimatedProperty::LocalEuler)
            .key(0, vec3(0))
            .key(kSwingSeconds, s.open);
        closing.track(std::string(s.path), platform::AnimatedProperty::LocalEuler)
            .key(0, s.open)
            .key(kSwingSeconds, vec3(0));
    }
    return a;
}

// The offset moves the mesh off the pivot, so a turn swings the panel about its edge and not about
// its middle.
SceneObject& panel(SceneObject& parent, std::string name, vec3 hinge, vec3 size, vec3 offset,
                   platform::Material& look) {
    SceneObject& pivot = addEmpty(parent, std::move(name), hinge);
    addMeshPart(pivot, "Panel", Mesh::box(size), look, offset);
    return pivot;
}

void buildOpeningParts(SceneObject& car, const PoliceCarParts& model, CabinParts& parts) {
    // The panels take the body's own material, which must be set by now, so they match its colour.
    platform::Material& paint = *model.paint;
    // Proud of the body's flanks by a few millimetres, so the painted panels are what is seen.
    SceneObject& doors = addEmpty(car, "Kapilar", {0, 0, 0});
    // Hinged at the front edge: with a length of 1.38 and an offset of -0.69, each door runs from
    // z 1.0 back to -0.38.
    for (float side : {-1.0f, 1.0f})
        panel(doors, side < 0 ? "DoorLeft" : "DoorRight", {side * 0.935f, 0.78f, 1.0f}, {0.03f, 0.6f, 1.38f},
              {0, 0, -0.69f}, paint);
    // The panels trail behind their hinges, so a positive turn about y carries the left door's
    // rear edge towards -x and a negative one the right door's towards +x, each about 1.22 m
    // outwards.
    parts.doors = hinges(doors, names::kClipKapilarAcik, names::kClipKapilarAcikKapali,
                         {{"DoorLeft", {0, kDoorOpen, 0}}, {"DoorRight", {0, -kDoorOpen, 0}}});
    SceneObject& boot = addEmpty(car, "Bagaj", {0, 0, 0});
    panel(boot, "Lid", {0, 1.1f, -1.85f}, {1.7f, 0.03f, 0.52f}, {0, 0, -0.26f}, paint);
    parts.boot = hinges(boot, names::kClipArabaArka, names::kClipArabaArkaKapan, {{"Lid", {kBootOpen, 0, 0}}});
    SceneObject& bonnet = addEmpty(car, "Kaput", {0, 0, 0});
    panel(bonnet, "Lid", {0, 1.08f, 1.0f}, {1.72f, 0.03f, 1.28f}, {0, -0.07f, 0.64f}, paint);
    // Negative where the boot's angle is positive: this lid reaches forward of its hinge and the
    // boot's reaches back, and both free edges must rise.
    parts.bonnet = hinges(bonnet, names::kClipArabaKaput, names::kClipArabaKaputKapan, {{"Lid", {-kBonnetOpen, 0, 0}}});
}

void buildSteering(SceneObject& car, platform::Scene& scene, CabinParts& parts) {
    // The tilt belongs to a parent of its own, since the clips write the wheel's whole local
    // rotation and would overwrite a tilt kept there.
    SceneObject& column = addEmpty(car, "SteeringColumn", kSeat + vec3(0, 0.93f, 0.6f), {-62, 0, 0});
    SceneObject& wheel = addEmpty(column, "Direksiyon", {0, 0, 0});
    auto& dark = makeMaterial(scene, "SteeringDark", {0.06f, 0.06f, 0.07f, 1});
    auto& grip = makeMaterial(scene, "SteeringGrip", {0.16f, 0.12f, 0.1f, 1});
    // The wheel faces the driver along the column: its disc lies in the column's x-y plane.
    SceneObject& plain =
        addMeshPart(wheel, "DireksiyonGenel", Mesh::cylinder(0.36f, 0.03f), dark, {0, 0, 0}, {90, 0, 0});
    // Both wheels hang from the one animated object, so swapping them in the middle of a turn
    // keeps the angle.
    SceneObject& detailed = addEmpty(wheel, "IcDireksiyon", {0, 0, 0});
    addMeshPart(detailed, "Rim", Mesh::cylinder(0.38f, 0.035f), grip, {0, 0, 0}, {90, 0, 0});
    addMeshPart(detailed, "Hub", Mesh::cylinder(0.12f, 0.05f), dark, {0, 0, -0.01f}, {90, 0, 0});
    for (float angle : {90.0f, 210.0f, 330.0f})
        addMeshPart(detailed, "Spoke" + std::to_string(static_cast<int>(angle)), Mesh::box({0.17f, 0.03f, 0.02f}), dark,
                    {0, 0, -0.02f}, {0, 0, angle});
    // A round rim looks alike at every angle; this mark near its top edge makes the turn visible.
    addMeshPart(detailed, "Mark", Mesh::box({0.04f, 0.03f, 0.04f}),
                makeMaterial(scene, "SteeringMark", {0.9f, 0.6f, 0.05f, 1}), {0, 0.185f, -0.02f});
    detailed.setActive(false);
    auto& clips = wheel.add<platform::Animation>();
    clips.playAutomatically = false;
    const auto turn = [&clips](std::string_view name, float from, float to) {
        clips.addClip(std::string(name), kSteerSeconds)
            .track("", platform::AnimatedProperty::LocalEuler)
            .key(0, vec3(0, 0, from))
            .key(kSteerSeconds, vec3(0, 0, to));
    };
    // Seen from the seat, a positive turn about the column takes the wheel's top to the left.
    turn(names::kClipDireksiyonSol, 0, kWheelTurn);
    // The return clips start at the full 90 degrees, so each follows on smoothly only from its
    // finished partner.
    turn(names::kClipDireksiyonSolTers, kWheelTurn, 0);
    turn(names::kClipDireksiyonSag, 0, -kWheelTurn);
    turn(names::kClipDireksiyonSagTers, -kWheelTurn, 0);
    parts.steering = clips;
    parts.outsideWheel = plain;
    parts.insideWheel = detailed;
}

SceneObject& viewCamera(SceneObject& views, std::string name, vec3 at, vec3 euler, float fov) {
    SceneObject& o = addEmpty(views, std::move(name), at, euler);
    auto& c = o.add<platform::Camera>();
    // Close enough that cabin parts right in front of the eye are not cut away.
    c.setNearClip(0.05f);
    c.setFieldOfView(fov);
    c.setFarClip(300);
    o.setActive(false);
    return o;
}

// The cabin from the seat: the dashboard top, its dials, and the rear-view mirror, whose camera
// draws into the picture its glass shows.
void buildInterior(SceneObject& car, platform::Scene& scene, CabinParts& parts) {
    SceneObject& interior = addEmpty(car, "Interior", {0, 0, 0});
    auto& dash = makeMaterial(scene, "CabinDash", {0.1f, 0.1f, 0.11f, 1});
    addMeshPart(interior, "Dashboard", Mesh::box({1.7f, 0.3f, 0.8f}), dash, {0, 0.97f, 0.9f});
    addMeshPart(interior, "Hood", Mesh::box({0.5f, 0.08f, 0.2f}), dash, {kSeat.x, 1.15f, 0.6f});
    // The body's shell is closed at the waist: from inside, a trimmed floor and seats cover it.
    auto& trim = makeMaterial(scene, "CabinTrim", {0.2f, 0.2f, 0.22f, 1});
    addMeshPart(interior, "Floor", Mesh::box({1.74f, 0.02f, 2.7f}), trim, {0, 0.975f, -0.45f});
    for (float side : {-1.0f, 1.0f}) {
        addMeshPart(interior, side < 0 ? "TrimLeft" : "TrimRight", Mesh::box({0.03f, 0.2f, 2.7f}), trim,
                    {side * 0.85f, 1.07f, -0.45f});
        addMeshPart(interior, side < 0 ? "SeatLeft" : "SeatRight", Mesh::box({0.5f, 0.6f, 0.12f}), dash,
                    {side * 0.4f, 1.28f, -0.45f}, {-12, 0, 0});
    }
    auto& face = makeMaterial(scene, "CabinDialFace", {0.85f, 0.87f, 0.9f, 1});
    // The dashboard's near face is at z 0.5 (0.9 less half of 0.8), so the dial centres sit 5 mm
    // in front of it.
    for (float dx : {-0.1f, 0.1f})
        addMeshPart(interior, dx < 0 ? "DialLeft" : "DialRight", Mesh::cylinder(0.14f, 0.01f), face,
                    {kSeat.x + dx, 1.14f, 0.495f}, {-70, 0, 0});
    SceneObject& mirror = addEmpty(interior, "Mirror", {0, 1.38f, 0.42f});
    // Centred 12 mm ahead and 20 mm thick, the frame has its near face 2 mm behind the glass and
    // cannot cover it.
    addMeshPart(mirror, "Frame", Mesh::box({0.27f, 0.09f, 0.02f}), dash, {0, 0, 0.012f});
    auto& glass = makeMaterial(scene, "CabinMirrorGlass", {1, 1, 1, 1}, kMirrorPicture);
    addMeshPart(mirror, "Glass", Mesh::quad(0.25f, 0.075f), glass, {0, 0, 0}, {0, 180, 0});
    SceneObject& mirrorCamera = addEmpty(mirror, "MirrorCam", {0, 0, 0});
    auto& camera = mirrorCamera.add<platform::Camera>();
    // Must be the same name the glass material was given, or the glass would not show what this
    // camera draws.
    camera.renderTexture = kMirrorPicture;
    camera.setNearClip(0.2f);
    camera.setFieldOfView(35);
    camera.setFarClip(150);
    camera.depth = -1;
    auto& aim = mirror.add<vehicle::Mirror>();
    aim.MirrorCam = mirrorCamera;
    aim.Playercam = *parts.seatView;
    auto& everyFrame = mirror.add<platform::FrameCall>();
    everyFrame.target = aim;
    // Bound by name, so renaming the operation in vehicle::Mirror would still compile here but
    // break the call.
    everyFrame.operation = "CalculateRotation";
    // The mirror, its camera and its frame call all hang below this object, so they are switched
    // along with it.
    interior.setActive(false);
    parts.interior = interior;
}

}  // namespace

CabinParts buildCarCabin(SceneObject& car, const PoliceCarParts& model) {
    platform::Scene& scene = car.scene();
    CabinParts parts;
    buildOpeningParts(car, model, parts);
    buildSteering(car, scene, parts);
    SceneObject& views = addEmpty(car, "Views", {0, 0, 0});
    parts.views = views;
    parts.seatView = viewCamera(views, "Seat", kSeat + vec3(0, 1.27f, 0), {7, 0, 0}, 70);
    parts.bonnetView = viewCamera(views, "Bonnet", {0, 1.25f, 1.5f}, {4, 0, 0}, 65);
    parts.highView = viewCamera(views, "HighRear", {0, 5.5f, -9.5f}, {22, 0, 0}, 60);
    buildInterior(car, scene, parts);
    SceneObject& driver = addEmpty(car, "CarKarakter", kSeat);
    // Scaling works about the object's own origin, so the figure shrinks towards the seat position
    // and needs no shift.
    driver.transform().setLocalScale(vec3(0.82f));
    buildWalkerModel(driver, 0);
    parts.driver = driver;
    return parts;
}

}  // namespace scenes
