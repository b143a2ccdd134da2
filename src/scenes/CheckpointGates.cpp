/*
 * Builds a row of road gates to be driven through one after another. Each gate gets a frame, a
 * tall beacon, a light and a trigger box, plus a Checkpoint that knows its own object and the next
 * gate. Places must come in driving order, because each gate is linked from the one built just
 * before it. Only the last gate receives the reward, the finish menu and the rest of the wiring
 * that ends a level.
 */
#include "scenes/CheckpointGates.h"

#include "levels/Checkpoint.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Materials.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using platform::Mesh;
using platform::SceneObject;

constexpr float kPostHeight = 7;
constexpr float kBeaconHeight = 45;         // seen over the roofs from the next streets
constexpr glm::vec3 kTriggerSize{0, 6, 4};  // width from the gate; deep enough that no step jumps it

struct GateLook {
    platform::Material& frame;
    platform::Material& beacon;
    glm::vec4 light;
};

// Looks the name up before creating, so gates of different levels share one material; the colour
// counts only when the name does not exist yet.
platform::Material& material(platform::Scene& scene, const std::string& name, glm::vec4 color) {
    if (platform::Material* m = scene.system<platform::Materials>().find(name)) return *m;
    return makeMaterial(scene, name, color);
}

GateLook gateLook(platform::Scene& scene, bool final) {
    if (final)
        return {material(scene, "FinishGate", {0.2f, 1, 0.35f, 1}),
                material(scene, "FinishBeacon", {0.2f, 1, 0.35f, 0.3f}),
                {0.3f, 1, 0.4f, 1}};
    return {material(scene, "CheckpointGate", {1, 0.55f, 0.05f, 1}),
            material(scene, "CheckpointBeacon", {1, 0.6f, 0.1f, 0.3f}),
            {1, 0.6f, 0.15f, 1}};
}

// The gate carries a kinematic body, so its trigger rides below it and the checkpoint hears
// the car through the body: switching the gate off inside that call then ends no list the
// contact delivery still walks.
SceneObject& buildGate(SceneObject& level, std::string name, const GatePlace& at, float width, const GateLook& look) {
    SceneObject& gate = addEmpty(level, std::move(name), at.position, {0, at.heading, 0});
    gate.add<platform::RigidBody>().setKinematic(true);
    // The post centres lie half a post beyond the opening: with width 14 they stand at 7.25 on
    // either side, which leaves the inner faces at 7. The bar, 15 long, ends flush with the outer
    // faces at 7.5.
    for (float side : {-1.0f, 1.0f})
        addSolidBox(gate, side < 0 ? "PostLeft" : "PostRight", {0.5f, kPostHeight, 0.5f}, look.frame,
                    {side * (width / 2 + 0.25f), kPostHeight / 2, 0});
    addMeshPart(gate, "Bar", Mesh::box({width + 1, 0.6f, 0.6f}), look.frame, {0, kPostHeight, 0});
    addMeshPart(gate, "Beacon", Mesh::cylinder(1.2f, kBeaconHeight), look.beacon, {0, kBeaconHeight / 2, 0});
    SceneObject& glow = addEmpty(gate, "Glow", {0, kPostHeight - 1, 0});
    auto& light = glow.add<platform::Light>();
    light.range = 16;
    light.intensity = 1.4f;
    light.setColor(look.light);
    // Raised by half its height, the trigger box reaches down to the ground.
    SceneObject& trigger = addEmpty(gate, "Trigger", {0, kTriggerSize.y / 2, 0});
    trigger.add<platform::BoxCollider>(glm::vec3(width, kTriggerSize.y, kTriggerSize.z)).isTrigger = true;
    return gate;
}

}  // namespace

void buildCheckpointChain(SceneObject& level, std::span<const GatePlace> places, int sayi, int reward, float width,
                          const LevelWiring& wiring, GateList& gates) {
    std::vector<levels::Checkpoint*> chain;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // A single place makes a gate that is both first and final; an empty list builds nothing.
        const bool final = i + 1 == places.size();
        SceneObject& gate =
            buildGate(level, "Checkpoint" + std::to_string(i + 1), places[i], width, gateLook(level.scene(), final));
        auto& c = gate.add<levels::Checkpoint>();
        c.kendi = gate;
        c.final = final;
        c.ses = wiring.checkpointSound;
        if (final) {
            c.sayi = sayi;
            c.VerilecekCoin = reward;
            c.coinText = wiring.rewardText;
            c.FinishMenu = wiring.finishMenu;
            c.car = wiring.car;
            c.crashScript = wiring.crash;
            c.runClock = wiring.runClock;
        }
        // The link is set on the previous gate once this one exists, so the last gate is given no
        // successor.
        if (!chain.empty()) chain.back()->kendi2 = gate;
        gate.setActive(i == 0);
        chain.push_back(&c);
        gates.emplace_back(gate);
    }
}

}  // namespace scenes
