/*
 * Builds the police car's flashing lamps from tables of positions, sizes and hues. One glowing
 * material per hue is made first, then lent to the group builders, which call addLamp for each row
 * of their table. A chase group hands its eight lamps to a PoliceLightChase, while a blinking
 * group just carries a BlinkingLamps beside its lamps. The groups are returned hidden, so a caller
 * starts one by setting its object active.
 */
#include "scenes/PoliceCarFlashers.h"

#include <span>
#include <string>

#include "core/SceneNames.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "scenes/SceneParts.h"
#include "vehicle/BlinkingLamps.h"
#include "vehicle/PoliceLightChase.h"

namespace scenes {
namespace {

using platform::Mesh;
using platform::Ref;
using platform::SceneObject;
namespace names = core::names;

// The values are used as indices into kLooks, Lenses::byHue and the material names in makeLenses,
// so the four lists must keep the same order.
enum class Hue { Red, Blue, Amber };

// The views point at string literals, so the tables can be constexpr; addLamp copies the name when
// it makes the object.
struct LampSpot {
    std::string_view name;
    glm::vec3 at;  // in the group's parent
    glm::vec3 size;
    Hue hue;
};

struct LampLook {
    glm::vec4 lens;   // the lens's own colour
    glm::vec3 glow;   // what it gives off, unlit by the scene
    float intensity;  // of its light
    float range;      // metres
};

// clang-format off
constexpr LampLook kLooks[] = {
    {{1, 0.12f, 0.1f, 1}, {1.6f, 0.1f, 0.08f}, 1.4f, 12},
    {{0.2f, 0.35f, 1, 1}, {0.15f, 0.35f, 1.8f}, 1.8f, 12},
    {{1, 0.62f, 0.1f, 1}, {1.4f, 0.75f, 0.1f}, 0.9f, 4},
};
// clang-format on

const LampLook& look(Hue h) { return kLooks[static_cast<int>(h)]; }

// A chase group lists its lamps in PoliceLightChase's order (kChaseLampFields). The reds run outside in from the left
// and the blues from the right.
constexpr glm::vec3 kBarLens{0.155f, 0.1f, 0.27f};
// These sit just beyond the ends of the 1.1 m bar: centred at 0.575 and 0.05 wide, the blue one
// spans 0.55 to 0.6, starting where the bar stops.
constexpr glm::vec3 kBarSmall{0.05f, 0.08f, 0.2f};
// clang-format off
constexpr LampSpot kLightBar[] = {
    {"Red1", {-0.45f, 0.065f, 0}, kBarLens, Hue::Red},        {"Red2", {-0.28f, 0.065f, 0}, kBarLens, Hue::Red},
    {"Red3", {-0.11f, 0.065f, 0}, kBarLens, Hue::Red},        {"Blue1", {0.11f, 0.065f, 0}, kBarLens, Hue::Blue},
    {"Blue2", {0.28f, 0.065f, 0}, kBarLens, Hue::Blue},       {"Blue3", {0.45f, 0.065f, 0}, kBarLens, Hue::Blue},
    {"RedSmall", {-0.575f, 0.03f, 0}, kBarSmall, Hue::Red},   {"BlueSmall", {0.575f, 0.03f, 0}, kBarSmall, Hue::Blue},
};
// clang-format on
constexpr glm::vec3 kGrilleLens{0.1f, 0.06f, 0.04f};
// For the group's last two lamps, which sit at z = -2.38 and so flash at the rear, while the other
// six face forward.
constexpr glm::vec3 kBumperLens{0.14f, 0.05f, 0.04f};
// clang-format off
constexpr LampSpot kGrille[] = {
    {"Red1", {-0.42f, 0.56f, 2.37f}, kGrilleLens, Hue::Red},   {"Red2", {-0.3f, 0.56f, 2.37f}, kGrilleLens, Hue::Red},
    {"Red3", {-0.18f, 0.56f, 2.37f}, kGrilleLens, Hue::Red},   {"Blue1", {0.18f, 0.56f, 2.37f}, kGrilleLens, Hue::Blue},
    {"Blue2", {0.3f, 0.56f, 2.37f}, kGrilleLens, Hue::Blue},   {"Blue3", {0.42f, 0.56f, 2.37f}, kGrilleLens, Hue::Blue},
    {"RedSmall", {-0.45f, 0.45f, -2.38f}, kBumperLens, Hue::Red}, {"BlueSmall", {0.45f, 0.45f, -2.38f}, kBumperLens, Hue::Blue},
};
// clang-format on

// The indicators' corners, front and rear.
constexpr glm::vec3 kSignalLens{0.24f, 0.09f, 0.04f};
constexpr LampSpot kFrontLeft{"FrontLeft", {-0.78f, 0.72f, 2.35f}, kSignalLens, Hue::Amber};
constexpr LampSpot kFrontRight{"FrontRight", {0.78f, 0.72f, 2.35f}, kSignalLens, Hue::Amber};
constexpr LampSpot kRearLeft{"RearLeft", {-0.7f, 0.7f, -2.37f}, kSignalLens, Hue::Amber};
constexpr LampSpot kRearRight{"RearRight", {0.7f, 0.7f, -2.37f}, kSignalLens, Hue::Amber};
constexpr LampSpot kLeftSide[] = {kFrontLeft, kRearLeft};
constexpr LampSpot kRightSide[] = {kFrontRight, kRearRight};
// The hazard group builds its own four lamps at the same places as the indicators' lamps, so
// switching one group never touches another's objects.
constexpr LampSpot kCorners[] = {kFrontLeft, kFrontRight, kRearLeft, kRearRight};

// One glowing material per hue, shared by the car's lamps.
struct Lenses {
    // Borrowed pointers, indexed by Hue and needed only while the groups are being built.
    platform::Material* byHue[3];
};

Lenses makeLenses(platform::Scene& scene) {
    Lenses l{};
    const char* materialNames[] = {"FlasherRed", "FlasherBlue", "FlasherAmber"};
    for (int h = 0; h < 3; ++h) {
        platform::Material& m = makeMaterial(scene, materialNames[h], kLooks[h].lens);
        m.setColor("_EmissionColor", glm::vec4(kLooks[h].glow, 1));
        l.byHue[h] = &m;
    }
    return l;
}

// The light goes on the lens's own object, so one setActive switches both the glow and the light
// it casts.
SceneObject& addLamp(SceneObject& group, const LampSpot& spot, const Lenses& lenses) {
    SceneObject& lamp = addMeshPart(group, std::string(spot.name), Mesh::box(spot.size),
                                    *lenses.byHue[static_cast<int>(spot.hue)], spot.at);
    auto& light = lamp.add<platform::Light>();
    light.type = platform::Light::Type::Point;
    // The light takes the lens colour; the glow colour has channels above 1 and is used only for
    // the material's emission.
    light.setColor(look(spot.hue).lens);
    light.intensity = look(spot.hue).intensity;
    light.range = look(spot.hue).range;
    return lamp;
}

// A chase group: its lamps start dark, so the first step shows only what it lights.
Ref<SceneObject> chaseGroup(SceneObject& parent, std::string name, std::span<const LampSpot, 8> spots,
                            const Lenses& lenses) {
    // Placed at the parent's origin, so the table's positions read directly in the parent's space.
    SceneObject& group = addEmpty(parent, std::move(name), {0, 0, 0});
    auto& chase = group.add<vehicle::PoliceLightChase>();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        SceneObject& lamp = addLamp(group, spots[i], lenses);
        lamp.setActive(false);
        // Row i fills the chase's field i through a member pointer. The span's fixed length of 8
        // makes a table of another length fail to compile.
        chase.*vehicle::kChaseLampFields[i] = lamp;
    }
    group.setActive(false);
    return group;
}

// Unlike in chaseGroup, the lamps stay active themselves and only the group is off, and the table
// may have any length.
Ref<SceneObject> blinkingGroup(SceneObject& lights, std::string_view name, std::span<const LampSpot> spots,
                               const Lenses& lenses) {
    SceneObject& group = addEmpty(lights, std::string(name), {0, 0, 0});
    group.add<vehicle::BlinkingLamps>();
    for (const LampSpot& s : spots) addLamp(group, s, lenses);
    group.setActive(false);
    return group;
}

}  // namespace

PoliceCarFlashers buildPoliceCarFlashers(SceneObject& lights, SceneObject& lightBar) {
    const Lenses lenses = makeLenses(lights.scene());
    PoliceCarFlashers f;
    // Built below the bar itself, so these positions count from the bar's centre and the lamps
    // follow it if it moves.
    f.lightBar = chaseGroup(lightBar, "Lamps", kLightBar, lenses);
    f.grille = chaseGroup(lights, "Flashers", kGrille, lenses);
    f.sinyalSol = blinkingGroup(lights, names::kLampSinyalSol, kLeftSide, lenses);
    f.sinyalSag = blinkingGroup(lights, names::kLampSinyalSag, kRightSide, lenses);
    f.dortluler = blinkingGroup(lights, names::kLampDortluler, kCorners, lenses);
    return f;
}

}  // namespace scenes
