#include "scenes/GhostCarModel.h"

#include "levels/GhostCar.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "scenes/PoliceCarModel.h"
#include "scenes/SceneParts.h"
#include "scenes/UiParts.h"

namespace scenes {

namespace {
constexpr glm::vec4 kGhostColor{0.55f, 0.85f, 1.0f, 0.35f};
}

platform::SceneObject& buildGhostCar(platform::Scene& scene, levels::RunClock& clock, platform::SceneObject& dashboard) {
    platform::SceneObject& ghost = scene.create("GhostCar");
    auto& script = ghost.add<levels::GhostCar>();
    script.clock = clock;
    platform::SceneObject& body = addMeshPart(ghost, "Body", platform::Mesh::ghostBody(kPoliceCarBody),
                                              makeMaterial(scene, "Ghost", kGhostColor), {0, kPoliceCarMiddle, 0});
    auto& renderer = *body.get<platform::MeshRenderer>();
    renderer.castShadows = false;
    renderer.setEnabled(false);
    script.body = renderer;
    platform::Text& note = ui::label(dashboard, "GhostOlderNote", "Ghost: a best run of an older version, from its recorded poses",
                                     {0, -560}, {1500, 60}, 40);
    ui::pin(note.object(), ui::Pin::Top);
    note.object().setActive(false);
    script.olderNote = note;
    return ghost;
}

}  // namespace scenes
