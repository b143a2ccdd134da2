#pragma once
#include <array>

#include <glm/vec3.hpp>

#include "platform/scene/Handle.h"
#include "scenes/PoliceCarFlashers.h"

namespace platform {
class Material;
class SceneObject;
class Text3D;
}  // namespace platform

namespace scenes {

inline constexpr int kSpoilerModels = 13;  // spoiler N is spoilers[N - 1]; item 0 is "none"
inline constexpr int kStickerSets = 13;    // sticker N is stickers[N - 1]; item 0 is "none"
inline constexpr int kRimSets = 14;        // rim set W is rims[W]; set 0 is the default rims
inline constexpr int kWheelCorners = 4;    // FL, FR, BL, BR, in core::names::kWheelPositions order
// The body as it looks, in metres: width, height, length. The car stands on y = 0, faces +z.
inline constexpr glm::vec3 kPoliceCarBody{1.9f, 1.45f, 4.7f};

// The middle of the body above the car's origin (the car stands on its origin), metres: where the
// chase view's height counts from.
inline constexpr float kPoliceCarMiddle = 0.12f + 1.45f / 2;

// What buildPoliceCarModel made, so the scene builders can wire the scripts that show, hide and
// recolour the car's parts. Every reference is valid for the life of the scene.
struct PoliceCarParts {
    platform::Ref<platform::SceneObject> root;  // the car object the model was built under
    platform::Ref<platform::Material> paint;    // shared by every painted body part
    platform::Ref<platform::Material> glass;    // shared by every window
    std::array<platform::Ref<platform::SceneObject>, kSpoilerModels> spoilers;  // all start hidden
    std::array<platform::Ref<platform::SceneObject>, kStickerSets> stickers;    // all start hidden
    // "Wheels/Teker<W>": the group of rim set W, and its four rims "FL", "FR", "BL", "BR".
    // Group 0 starts shown (unless the options say otherwise), the others hidden.
    std::array<platform::Ref<platform::SceneObject>, kRimSets> rimSets;
    std::array<std::array<platform::Ref<platform::SceneObject>, kWheelCorners>, kRimSets> rims;
    platform::Ref<platform::Text3D> frontPlate;  // the two number-plate texts
    platform::Ref<platform::Text3D> rearPlate;
    platform::Ref<platform::Text3D> backText;  // the back-window text
    // "Lights/<lamp>" in core::names::kLampNames order; every lamp starts switched off.
    std::array<platform::Ref<platform::SceneObject>, 7> lamps;
    PoliceCarFlashers flashers;                       // the light bar, flashers, indicators and hazard
    platform::Ref<platform::SceneObject> headlights;  // the two front lamps, switched on
    platform::Ref<platform::SceneObject> lookAt;      // "LookAt": where the chase view aims
};

struct PoliceCarOptions {
    // Garage only: tags the FL rims "WheelFL" and the BR rims "WheelBR" for the camber preview.
    bool tagCamberWheels = false;
    // Shows rim group 0. The world's player car keeps every group off: its wheel set-up switches
    // on the one the player bought.
    bool showDefaultRims = true;
};

// Builds the police car's visible model below `car` (an existing object at the car's origin,
// facing +z, empty or already rigged by the car package; the rim groups then join its "Wheels"): body, glass, lamps,
// every spoiler, sticker set and rim set of the shop catalogue, number plates and back-window text. The garage car and
// the world cars share it, so a part bought in the garage is the same model on the road.
PoliceCarParts buildPoliceCarModel(platform::SceneObject& car, const PoliceCarOptions& options = {});

}  // namespace scenes
