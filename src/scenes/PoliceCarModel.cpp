/*
 * Builds the police car from simple meshes, lights and 3D texts below an existing car object.
 * buildPoliceCarModel makes the shared materials, then runs one builder per area of the car; most
 * of them record what they made in the PoliceCarParts it returns. The shop's spoilers, sticker
 * sets and rim sets are all built up front and hidden, apart from the default rims when the
 * options ask for them, so changing a part later only means switching objects on and off. The body
 * has to be built before the lamps, which hang their light bar group below an object it creates.
 */
#include "scenes/PoliceCarModel.h"

#include <algorithm>
#include <string>

#include "core/SceneNames.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Text3D.h"
#include "platform/scene/Scene.h"
#include "scenes/PoliceCarDesigns.h"
#include "scenes/PoliceCarFlashers.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using platform::Material;
using platform::Mesh;
using platform::SceneObject;
namespace names = core::names;

// The body's box (its right side is +x).
constexpr float kWidth = kPoliceCarBody.x;
constexpr float kHeight = kPoliceCarBody.y;
constexpr float kLength = kPoliceCarBody.z;
// Wheel centres are placed at half of this, 0.35 m up, so the tyres just touch y = 0.
constexpr float kWheelDiameter = 0.7f;
constexpr float kTrackHalf = 0.8f;  // wheel centre from the middle, across
constexpr float kAxleZ = 1.45f;     // wheel centre from the middle, along
// Together with kBootZ this is the origin of the spoiler group, so spoiler heights count from the
// boot lid.
constexpr float kBootTopY = 1.0f;
constexpr float kBootZ = -1.95f;
constexpr float kClearance = 0.12f;  // from the ground to the bottom of the body
// The header writes the middle out in plain numbers: 0.12 + 1.45 / 2 = 0.845. Changing the
// clearance or the body height in one place only stops the build here.
static_assert(kPoliceCarMiddle == kClearance + kHeight / 2);

// Where the chase view aims: the road 4 m ahead of the bumper, so it looks down the lane over the
// roof rather than down at the car.
constexpr glm::vec3 kLookAt{0, 0, 6.5f};

// Holds references, so the materials must exist before this is filled in, and they are shared by
// the builders rather than copied.
struct Materials {
    Material& paint;
    Material& glass;
    Material& trim;
    Material& tyre;
    Material& plate;
};

// Positions are in the car's space, as the "Lights" group sits at the car's origin.
struct LampPlace {
    std::string_view name;
    glm::vec3 position;
    glm::vec4 color;
};

constexpr glm::vec4 kBrakeRed{1, 0.05f, 0.05f, 1};
constexpr glm::vec4 kReverseWhite{1, 1, 0.95f, 1};

// The indicators and hazard lights are groups of their own (PoliceCarFlashers).
// clang-format off
constexpr LampPlace kLamps[] = {
    {names::kLampSolFren, {-0.7f, 0.82f, -2.36f}, kBrakeRed},
    {names::kLampSagFren, {0.7f, 0.82f, -2.36f}, kBrakeRed},
    {names::kLampReverseSol, {-0.45f, 0.6f, -2.37f}, kReverseWhite},
    {names::kLampReverseSag, {0.45f, 0.6f, -2.37f}, kReverseWhite},
};
// clang-format on

std::size_t lampIndex(std::string_view name) {
    // A name that is not in the list gives the list's size, one past the last slot. Callers index
    // parts.lamps with the result directly, so the names they pass have to be listed in
    // kLampNames.
    return static_cast<std::size_t>(std::find(names::kLampNames.begin(), names::kLampNames.end(), name) -
                                    names::kLampNames.begin());
}

void buildBody(SceneObject& car, platform::Scene& scene, const Materials& m) {
    auto& lampGlass = makeMaterial(scene, "PoliceLampGlass", {0.95f, 0.9f, 0.8f, 1});
    // Centred at 0.845, the body spans 0.12 to 1.57 in height. The light bar, 0.1 high and centred
    // at 1.62, therefore rests exactly on the top.
    SceneObject& body =
        addMeshPart(car, "Paintwork", Mesh::carBody({kWidth, kHeight, kLength}), m.paint, {0, kPoliceCarMiddle, 0});
    auto* r = body.get<platform::MeshRenderer>();
    // Order matters: the paint given to addMeshPart comes first, then the window glass, then the
    // lamp glass.
    r->materials.push_back(platform::Ref<Material>(m.glass));
    r->materials.push_back(platform::Ref<Material>(lampGlass));
    // The light bar and the door band make it read as a police car from any distance.
    SceneObject& bar =
        addMeshPart(car, "LightBar", Mesh::box({1.1f, 0.1f, 0.28f}), m.trim, {0, kHeight + 0.17f, -0.2f});
    // The dark lenses; the lamps that light over them are PoliceCarFlashers'.
    addMeshPart(bar, "Red", Mesh::box({0.5f, 0.09f, 0.26f}),
                makeMaterial(scene, "PoliceBarRed", {0.4f, 0.03f, 0.03f, 1}), {-0.28f, 0.06f, 0});
    // The dark lens spans x from 0.03 to 0.53 and is 0.26 deep. The lit lenses over it are 0.27
    // deep and reach 0.01 higher, so they cover it instead of flickering in the same plane.
    addMeshPart(bar, "Blue", Mesh::box({0.5f, 0.09f, 0.26f}),
                makeMaterial(scene, "PoliceBarBlue", {0.04f, 0.1f, 0.4f, 1}), {0.28f, 0.06f, 0});
    auto& band = makeMaterial(scene, "PoliceBand", {0.06f, 0.1f, 0.35f, 1});
    // The centre is 0.955 from the middle and the band 0.02 thick, so it is sunk 5 mm into the
    // body's side and stands 15 mm proud of it. The stickers and the livery text lie further out.
    addMeshPart(car, "BandLeft", Mesh::box({0.02f, 0.16f, 2.6f}), band, {-kWidth / 2 - 0.005f, 0.78f, 0});
    addMeshPart(car, "BandRight", Mesh::box({0.02f, 0.16f, 2.6f}), band, {kWidth / 2 + 0.005f, 0.78f, 0});
    // The mirrors use the shared paint, so they change colour with the body.
    addMeshPart(car, "MirrorLeft", Mesh::box({0.2f, 0.12f, 0.1f}), m.paint, {-kWidth / 2 - 0.08f, 1.05f, 0.75f});
    addMeshPart(car, "MirrorRight", Mesh::box({0.2f, 0.12f, 0.1f}), m.paint, {kWidth / 2 + 0.08f, 1.05f, 0.75f});
}

// Needs the "LightBar" child that buildBody makes; the lookup below is dereferenced without a
// check.
void buildLamps(SceneObject& car, platform::Scene& scene, PoliceCarParts& parts) {
    SceneObject& lights = addEmpty(car, std::string(names::kLightsName), {0, 0, 0});
    for (const LampPlace& l : kLamps) {
        SceneObject& lamp = addMeshPart(lights, std::string(l.name), Mesh::box({0.24f, 0.1f, 0.04f}),
                                        makeMaterial(scene, "Lamp" + std::string(l.name), l.color), l.position);
        auto& light = lamp.add<platform::Light>();
        light.type = platform::Light::Type::Point;
        light.setColor(l.color);
        light.range = 3;
        light.intensity = 1.5f;
        // Lamps light only while a script switches them on.
        lamp.setActive(false);
        // The slot comes from the name, so the order of kLamps does not have to match kLampNames.
        parts.lamps[lampIndex(l.name)] = platform::Ref<SceneObject>(lamp);
    }
    parts.flashers = buildPoliceCarFlashers(lights, *car.child("LightBar"));
    // The three blinking groups take the slots the four single lamps leave, so a script can switch
    // an indicator pair or the hazards like one lamp.
    parts.lamps[lampIndex(names::kLampSinyalSol)] = parts.flashers.sinyalSol;
    parts.lamps[lampIndex(names::kLampSinyalSag)] = parts.flashers.sinyalSag;
    parts.lamps[lampIndex(names::kLampDortluler)] = parts.flashers.dortluler;
    // These are lights without a mesh and, unlike the other lamps, are left active.
    SceneObject& head = addEmpty(car, "Headlights", {0, 0.7f, 2.36f});
    for (float x : {-0.62f, 0.62f}) {
        // Tilted 8 degrees down: from 0.7 m up, the middle of the beam meets the road about 5 m
        // ahead.
        SceneObject& beam = addEmpty(head, x < 0 ? "Left" : "Right", {x, 0, 0}, {8, 0, 0});
        auto& spot = beam.add<platform::Light>();
        spot.type = platform::Light::Type::Spot;
        spot.range = 30;
        spot.spotAngle = 50;
        spot.setColor({1, 0.97f, 0.85f, 1});
    }
    parts.headlights = platform::Ref<SceneObject>(head);
}

void buildSpoilers(SceneObject& car, platform::Scene& scene, const Materials& m, PoliceCarParts& parts) {
    SceneObject& group = addEmpty(car, "Spoilers", {0, kBootTopY, kBootZ});
    for (int i = 0; i < kSpoilerModels; ++i) {
        const designs::SpoilerDesign& d = designs::kSpoilers[static_cast<std::size_t>(i)];
        // A painted spoiler shares the body's paint and follows its colour; the others get a
        // material of their own.
        Material& look = d.painted ? m.paint : makeMaterial(scene, "Spoiler" + std::to_string(i + 1), d.color);
        SceneObject& spoiler = addEmpty(group, "Spoiler" + std::to_string(i + 1), {0, 0, 0});
        // Raised by half its thickness, so the wing's underside, before tilting, is level with the
        // top of the stands.
        addMeshPart(spoiler, "Wing", Mesh::box({d.span, d.thickness, d.chord}), look,
                    {0, d.standHeight + d.thickness / 2, 0}, {-d.pitch, 0, 0});
        // A stand height of 0 means a lip lying on the boot, without stands. Otherwise they stand
        // at 35% of the span to either side: a 1.4 m wing has them at x = -0.49 and 0.49.
        if (d.standHeight > 0)
            for (float x : {-d.span * 0.35f, d.span * 0.35f})
                addMeshPart(spoiler, x < 0 ? "StandLeft" : "StandRight", Mesh::box({0.04f, d.standHeight, 0.1f}),
                            m.trim, {x, d.standHeight / 2, 0});
        spoiler.setActive(false);
        // Slots count from 0 but object names from 1, so slot 0 holds "Spoiler1".
        parts.spoilers[static_cast<std::size_t>(i)] = platform::Ref<SceneObject>(spoiler);
    }
}

void addStripe(SceneObject& set, std::string name, Material& look, glm::vec3 size, glm::vec3 position) {
    addMeshPart(set, std::move(name), Mesh::box(size), look, position);
}

// Builds each sticker set as one hidden group, so a single setActive shows its stripes on both
// sides together with any bonnet and roof stripes.
void buildStickers(SceneObject& car, platform::Scene& scene, PoliceCarParts& parts) {
    SceneObject& group = addEmpty(car, "Stickers", {0, 0, 0});
    for (int i = 0; i < kStickerSets; ++i) {
        const designs::StickerDesign& d = designs::kStickers[static_cast<std::size_t>(i)];
        Material& look = makeMaterial(scene, "Sticker" + std::to_string(i + 1), d.color, d.checker ? "checker" : "");
        SceneObject& set = addEmpty(group, "Sticker" + std::to_string(i + 1), {0, 0, 0});
        for (int s = 0; s < d.stripes; ++s) {
            // Stripes stack upwards from 0.55 at 1.8 times their height, leaving a gap of 0.8
            // heights. With a height of 0.1 the centres are at 0.55, 0.73 and 0.91.
            const float y = 0.55f + static_cast<float>(s) * d.stripeHeight * 1.8f;
            for (float side : {-1.0f, 1.0f})
                addStripe(set, (side < 0 ? "Left" : "Right") + std::to_string(s), look,
                          {0.015f, d.stripeHeight, d.length}, {side * (kWidth / 2 + 0.012f), y, 0});
        }
        // The roof stripe's centre is at 1.575 and it is 0.015 thick, so its top shows about 12 mm
        // above the body's top at 1.57.
        if (d.bonnet) {
            addStripe(set, "Bonnet", look, {0.3f, 0.015f, 1.2f}, {0, 0.95f, 1.6f});
            addStripe(set, "Roof", look, {0.3f, 0.015f, 1.4f}, {0, kHeight + 0.125f, -0.3f});
        }
        set.setActive(false);
        parts.stickers[static_cast<std::size_t>(i)] = platform::Ref<SceneObject>(set);
    }
}

// One wheel: its object is what the car controller spins and steers, so its own rotation stays
// free; the tyre and rim are children turned so their axis lies along x.
void buildRim(SceneObject& wheel, const designs::RimDesign& d, Material& rimLook, const Materials& m, float side) {
    // The quarter turn about z lays the cylinder's axis along x, the axle's direction; the rim and
    // hub need the same turn.
    addMeshPart(wheel, "Tyre", Mesh::cylinder(kWheelDiameter, d.tyreWidth), m.tyre, {0, 0, 0}, {0, 0, 90});
    // `side` is -1 on the left and 1 on the right, so the rim lands on the outward face. A 0.2 m
    // wide tyre on the left gives -0.105.
    const float face = side * (d.tyreWidth / 2 + 0.005f);
    addMeshPart(wheel, "Rim", Mesh::cylinder(d.rimDiameter, 0.02f), rimLook, {face, 0, 0}, {0, 0, 90});
    const float spokeLength = d.rimDiameter * 0.92f;
    for (int s = 0; s < d.spokes; ++s) {
        // A spoke is a bar right across the rim, so half a turn is enough: 5 spokes stand at 0,
        // 36, 72, 108 and 144 degrees and show ten arms. With 0 spokes the loop never runs, so
        // nothing is divided by zero.
        const float angle = 180.0f * static_cast<float>(s) / static_cast<float>(d.spokes);
        addMeshPart(wheel, "Spoke" + std::to_string(s), Mesh::box({0.02f, spokeLength, 0.045f}), m.trim,
                    {face + side * 0.012f, 0, 0}, {angle, 0, 0});
    }
    // Reaches 35 mm out from the rim's centre plane against the spokes' 22 mm, so it covers the
    // point where they cross.
    addMeshPart(wheel, "Hub", Mesh::cylinder(0.1f, 0.03f), rimLook, {face + side * 0.02f, 0, 0}, {0, 0, 90});
}

void buildRimSets(SceneObject& car, platform::Scene& scene, const Materials& m, const PoliceCarOptions& options,
                  PoliceCarParts& parts) {
    // A rigged car already has "Wheels" holding its wheel mounts: the rim groups join them there,
    // so every path below the car stays unique.
    SceneObject* existing = car.child("Wheels");
    SceneObject& wheels = existing ? *existing : addEmpty(car, "Wheels", {0, 0, 0});
    // In the order of kWheelPositions (FL, FR, BL, BR), since the same index picks the name, the
    // position and the slot in parts.rims.
    const glm::vec3 corners[kWheelCorners] = {{-kTrackHalf, kWheelDiameter / 2, kAxleZ},
                                              {kTrackHalf, kWheelDiameter / 2, kAxleZ},
                                              {-kTrackHalf, kWheelDiameter / 2, -kAxleZ},
                                              {kTrackHalf, kWheelDiameter / 2, -kAxleZ}};
    for (int w = 0; w < kRimSets; ++w) {
        const designs::RimDesign& d = designs::kRims[static_cast<std::size_t>(w)];
        Material& rimLook = makeMaterial(scene, "Rim" + std::to_string(w), d.color);
        // Rim sets are numbered from 0 in both name and slot, unlike spoilers and stickers.
        SceneObject& set = addEmpty(wheels, names::wheelGroupName(w), {0, 0, 0});
        for (int c = 0; c < kWheelCorners; ++c) {
            SceneObject& wheel =
                addEmpty(set, std::string(names::kWheelPositions[static_cast<std::size_t>(c)]), corners[c]);
            buildRim(wheel, d, rimLook, m, corners[c].x < 0 ? -1.0f : 1.0f);
            parts.rims[static_cast<std::size_t>(w)][static_cast<std::size_t>(c)] = platform::Ref<SceneObject>(wheel);
        }
        // Hidden sets are tagged too, so the same tag is on one wheel of every rim set. The
        // lookups rely on "FL" and "BR" being among the names given to the wheels above.
        if (options.tagCamberWheels) {
            set.child("FL")->setTag(std::string(names::kTagWheelFL));
            set.child("BR")->setTag(std::string(names::kTagWheelBR));
        }
        // With showDefaultRims off, no set is shown and the car has no visible rims until
        // something switches one on.
        set.setActive(w == 0 && options.showDefaultRims);
        parts.rimSets[static_cast<std::size_t>(w)] = platform::Ref<SceneObject>(set);
    }
}

// Leaves the text itself unset and returns the component, so a caller can fill it in at once or
// keep it for later.
platform::Text3D& addText3D(SceneObject& parent, std::string name, glm::vec3 position, glm::vec3 euler, float size,
                            glm::vec4 color) {
    SceneObject& o = addEmpty(parent, std::move(name), position, euler);
    auto& t = o.add<platform::Text3D>();
    t.characterSize = size;
    t.setColor(color);
    return t;
}

void buildPlates(SceneObject& car, const Materials& m, PoliceCarParts& parts) {
    // A 3D text reads for a viewer looking along its +z: the front plate faces the other way.
    SceneObject& front = addMeshPart(car, "FrontPlate", Mesh::box({0.52f, 0.12f, 0.02f}), m.plate, {0, 0.42f, 2.37f});
    // The plate is 0.02 thick, so its face is 0.01 from its centre; at 0.012 the text floats 2 mm
    // in front and is not hidden by it.
    parts.frontPlate = &addText3D(front, "Text", {0, 0, 0.012f}, {0, 180, 0}, 0.08f, {0.05f, 0.05f, 0.1f, 1});
    SceneObject& rear = addMeshPart(car, "RearPlate", Mesh::box({0.52f, 0.12f, 0.02f}), m.plate, {0, 0.5f, -2.37f});
    // Needs no turn, because someone behind the car already looks along +z; the offset is negative
    // because this plate's outer face points to -z.
    parts.rearPlate = &addText3D(rear, "Text", {0, 0, -0.012f}, {0, 0, 0}, 0.08f, {0.05f, 0.05f, 0.1f, 1});
    // Laid on the rear window, which leans 40 degrees back from the boot: readable from behind
    // and above, where the chase camera and the garage's back-text view stand.
    parts.backText = &addText3D(car, "BackText", {0, 1.23f, -1.42f}, {50, 0, 0}, 0.12f, {1, 1, 1, 1});
}

// "POLİS" in white on the door band of both sides, reading front to back from either side.
void buildLivery(SceneObject& car) {
    // The yaw is 90 degrees on the left and -90 on the right, so the text's +z points into the car
    // from both sides. At 0.97 from the middle it lies 5 mm outside the door band.
    for (float side : {-1.0f, 1.0f})
        addText3D(car, side < 0 ? "LiveryLeft" : "LiveryRight", {side * (kWidth / 2 + 0.02f), 0.78f, 0.3f},
                  {0, -side * 90, 0}, 0.24f, {1, 1, 1, 1})
            .setText("POLİS");
}

}  // namespace

PoliceCarParts buildPoliceCarModel(SceneObject& car, const PoliceCarOptions& options) {
    platform::Scene& scene = car.scene();
    PoliceCarParts parts;
    parts.root = platform::Ref<SceneObject>(car);
    Material& paint = makeMaterial(scene, "PolicePaint", {0.96f, 0.96f, 0.97f, 1});
    Material& glass = makeMaterial(scene, "PoliceGlass", {0.12f, 0.16f, 0.2f, 0.85f});
    const Materials m{paint, glass, makeMaterial(scene, "PoliceTrim", {0.08f, 0.08f, 0.09f, 1}),
                      makeMaterial(scene, "PoliceTyre", {0.05f, 0.05f, 0.05f, 1}),
                      makeMaterial(scene, "PolicePlate", {0.97f, 0.97f, 0.97f, 1})};
    // Handed out so that one colour change reaches the body, the mirrors and the painted spoilers
    // together.
    parts.paint = platform::Ref<Material>(paint);
    parts.glass = platform::Ref<Material>(glass);
    // Must come before buildLamps, which looks up the light bar made here.
    buildBody(car, scene, m);
    buildLamps(car, scene, parts);
    buildSpoilers(car, scene, m, parts);
    buildStickers(car, scene, parts);
    buildRimSets(car, scene, m, options, parts);
    buildPlates(car, m, parts);
    buildLivery(car);
    parts.lookAt = platform::Ref<SceneObject>(addEmpty(car, std::string(names::kLookAtName), kLookAt));
    return parts;
}

}  // namespace scenes
