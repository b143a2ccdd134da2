#include "scenes/PartPreviewStudio.h"

#include "garage/PartPreviews.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "scenes/PoliceCarModel.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using glm::vec3;

// Far outside the garage's walls, where no garage view looks.
constexpr vec3 kStudioSpot{400, 0, 0};
constexpr glm::vec4 kBackdrop{0.16f, 0.19f, 0.27f, 1};

// Each kind of part framed in the car's space (it faces +z, its right side is +x).
struct Framing {
    PreviewPart part;
    vec3 eye, target;
};
constexpr Framing kSpoilerView{PreviewPart::Spoiler, {1.5f, 2.1f, -4.6f}, {0, 1.2f, -1.95f}};
constexpr Framing kRimView{PreviewPart::Rims, {-2.1f, 0.45f, 1.75f}, {-0.8f, 0.35f, 1.45f}};
constexpr Framing kStickerView{PreviewPart::Stickers, {-8.5f, 1.6f, 0.4f}, {0, 0.75f, 0}};

const char* prefix(PreviewPart part) {
    switch (part) {
        case PreviewPart::Spoiler: return "preview/spoiler";
        case PreviewPart::Rims: return "preview/rims";
        default: return "preview/stickers";
    }
}

}  // namespace

std::string partPreviewTexture(PreviewPart part, int item) { return prefix(part) + std::to_string(item); }

void buildPartPreviewStudio(platform::Scene& scene) {
    platform::SceneObject& studio = scene.create("PreviewStudio");
    studio.transform().setPosition(kStudioSpot);
    platform::SceneObject& car = addEmpty(studio, "Car", {0, 0, 0});
    const PoliceCarParts parts = buildPoliceCarModel(car);
    auto& lamp = addEmpty(studio, "Lamp", {-3, 6, -3}).add<platform::Light>();
    lamp.range = 20;
    lamp.intensity = 1.6f;
    auto& camera = addEmpty(studio, "Camera", kSpoilerView.eye).add<platform::Camera>();
    camera.clearColor = kBackdrop;
    camera.setFieldOfView(30);
    camera.depth = -10;                     // before the garage's own views
    camera.renderTextureSize = {256, 128};  // a tile shows it 184 canvas units wide

    auto& previews = studio.add<garage::PartPreviews>();
    previews.camera = camera;
    auto shoot = [&](const Framing& f, int item, const platform::Ref<platform::SceneObject>& part) {
        previews.shots.push_back({part, partPreviewTexture(f.part, item), f.eye, f.target});
    };
    // Rims last: until then the default set stays on, so the other parts are seen on a whole car.
    for (int k = 1; k <= kSpoilerModels; ++k) shoot(kSpoilerView, k, parts.spoilers[static_cast<std::size_t>(k - 1)]);
    for (int k = 1; k <= kStickerSets; ++k) shoot(kStickerView, k, parts.stickers[static_cast<std::size_t>(k - 1)]);
    for (int w = 0; w < kRimSets; ++w) shoot(kRimView, w, parts.rimSets[static_cast<std::size_t>(w)]);
}

}  // namespace scenes
