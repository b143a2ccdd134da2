/*
 * Builds the ghost as a root object carrying the GhostCar script and a child holding the single
 * mesh. The script is handed the run clock, the mesh renderer and a text on the dashboard, so it
 * can work all three without searching the scene.
 */
#include "scenes/GhostCarModel.h"

#include "levels/GhostCar.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "scenes/PoliceCarModel.h"
#include "scenes/SceneParts.h"
#include "scenes/UiParts.h"

namespace scenes {

namespace {
constexpr glm::vec4 kGhostColor{0.55f, 0.85f, 1.0f, 0.35f};
}

platform::SceneObject& buildGhostCar(platform::Scene& scene, levels::RunClock& clock,
                                     platform::SceneObject& dashboard) {
    platform::SceneObject& ghost = scene.create("GhostCar");
    auto& script = ghost.add<levels::GhostCar>();
    script.clock = clock;
    // Raised by kPoliceCarMiddle, so the root's origin stays below the body's centre.
    platform::SceneObject& body = addMeshPart(ghost, "Body", platform::Mesh::ghostBody(kPoliceCarBody),
                                              makeMaterial(scene, "Ghost", kGhostColor), {0, kPoliceCarMiddle, 0});
    auto& renderer = *body.get<platform::MeshRenderer>();
    renderer.castShadows = false;
    // Starts undrawn, as the note starts inactive.
    renderer.setEnabled(false);
    script.body = renderer;
    // Under the equipment bar, clear of the run's time and the pointer to the next gate.
    platform::Text& note =
        ui::label(dashboard, "GhostOlderNote", "Ghost: a best run of an older version, from its recorded poses",
                  {-740, -470}, {1000, 100}, 36);
    // The box spans x -1240 to -240, so the text begins at -1240.
    note.alignment = platform::TextAnchor::MiddleLeft;
    ui::pin(note.object(), ui::Pin::TopLeft);
    note.object().setActive(false);
    script.olderNote = note;
    return ghost;
}

}  // namespace scenes
