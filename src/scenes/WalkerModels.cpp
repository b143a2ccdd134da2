/*
 * Builds a walking figure from simple meshes and gives it two clips. buildWalkerModel picks a row
 * of the design table, scales the body by its height, stacks the parts upwards from the feet at y
 * = 0, and hangs arms and legs from empty pivots made by limb. The clips turn those pivots by
 * name, so the names given to limb and to the clip tracks have to stay the same.
 */
#include "scenes/WalkerModels.h"

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/anim/Animation.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using platform::Mesh;
using platform::SceneObject;

struct WalkerDesign {
    const char* name;
    float height;  // metres, head included
    float girth;   // across the shoulders, metres
    glm::vec4 skin;
    glm::vec4 top;   // shirt or jacket
    glm::vec4 legs;  // trousers or skirt
    glm::vec4 shoes;
    bool cap;  // a peaked police cap
};

// clang-format off
constexpr WalkerDesign kWalkers[kWalkerCount] = {
    {"Officer", 1.82f, 0.50f, {0.87f, 0.68f, 0.55f, 1}, {0.10f, 0.16f, 0.36f, 1}, {0.07f, 0.09f, 0.2f, 1},
     {0.03f, 0.03f, 0.03f, 1}, true},
    {"Jogger", 1.74f, 0.42f, {0.55f, 0.38f, 0.26f, 1}, {0.85f, 0.18f, 0.15f, 1}, {0.2f, 0.2f, 0.22f, 1},
     {0.95f, 0.95f, 0.95f, 1}, false},
    {"Worker", 1.88f, 0.60f, {0.93f, 0.78f, 0.66f, 1}, {0.95f, 0.55f, 0.08f, 1}, {0.18f, 0.28f, 0.5f, 1},
     {0.35f, 0.2f, 0.1f, 1}, false},
    {"Detective", 1.68f, 0.46f, {0.36f, 0.24f, 0.16f, 1}, {0.42f, 0.36f, 0.27f, 1}, {0.15f, 0.14f, 0.13f, 1},
     {0.1f, 0.06f, 0.04f, 1}, false},
};
// clang-format on

constexpr float kStride = 0.8f;  // seconds per walking step pair
constexpr float kLegSwing = 32;  // degrees either way
constexpr float kArmSwing = 26;

// A limb hanging from a pivot, so turning the pivot swings it.
void limb(SceneObject& body, std::string name, glm::vec3 pivot, float length, float width, platform::Material& look,
          platform::Material* end = nullptr) {
    SceneObject& p = addEmpty(body, std::move(name), pivot);
    // Placed half its length below the pivot, the box has its top on the joint, so a turn swings
    // it from there and not about its middle.
    addMeshPart(p, "Part", Mesh::box({width, length, width}), look, {0, -length / 2, 0});
    // Foot or hand: 1.7 widths deep and moved 0.3 forward, it reaches 1.15 widths ahead of the
    // limb's axis but 0.55 behind, so the toes point to +z.
    if (end) addMeshPart(p, "End", Mesh::box({width * 1.1f, 0.08f, width * 1.7f}), *end, {0, -length, width * 0.3f});
}

// First and last keys are equal, so the looping clip closes without a jump. Given 32 degrees, the
// limb starts at 32, is at -32 after 0.4 s and back at 32 after 0.8 s.
void swing(platform::AnimationClip& clip, const char* path, float degrees) {
    clip.track(path, platform::AnimatedProperty::LocalEuler)
        .key(0, glm::vec3(degrees, 0, 0))
        .key(kStride / 2, glm::vec3(-degrees, 0, 0))
        .key(kStride, glm::vec3(degrees, 0, 0));
}

}  // namespace

WalkerModelParts buildWalkerModel(SceneObject& parent, int n) {
    const WalkerDesign& d = kWalkers[n];
    platform::Scene& scene = parent.scene();
    const std::string prefix = std::string("Walker") + d.name;
    auto& skin = makeMaterial(scene, prefix + "Skin", d.skin);
    auto& top = makeMaterial(scene, prefix + "Top", d.top);
    auto& legs = makeMaterial(scene, prefix + "Legs", d.legs);
    auto& shoes = makeMaterial(scene, prefix + "Shoes", d.shoes);

    SceneObject& model = addEmpty(parent, "Karakter" + std::to_string(n + 1), {0, 0, 0});
    // The proportions below are for a 1.8 m figure: Worker, at 1.88 m, gets s = 1.044 and legs of
    // 0.86 * 1.044 = 0.90 m. Girth is already in metres and is not scaled.
    const float s = d.height / 1.8f;
    const float legLength = 0.86f * s, torsoLength = 0.62f * s, head = 0.24f * s;
    const float hip = legLength, shoulder = legLength + torsoLength;
    addMeshPart(model, "Torso", Mesh::box({d.girth, torsoLength, 0.26f * s}), top, {0, hip + torsoLength / 2, 0});
    const float headY = shoulder + 0.05f + head / 2;
    addMeshPart(model, "Head", Mesh::sphere(head), skin, {0, headY, 0});
    auto& eyes = makeMaterial(scene, prefix + "Eyes", {0.05f, 0.05f, 0.06f, 1});
    for (float x : {-0.045f, 0.045f})
        addMeshPart(model, x < 0 ? "EyeLeft" : "EyeRight", Mesh::box({0.03f, 0.03f, 0.02f}), eyes,
                    {x * s, headY + 0.02f * s, head * 0.47f});
    if (d.cap) {
        addMeshPart(model, "Cap", Mesh::cylinder(head * 1.05f, 0.08f), legs, {0, shoulder + 0.05f + head * 0.95f, 0});
        addMeshPart(model, "Peak", Mesh::box({head * 0.8f, 0.02f, 0.1f}), shoes,
                    {0, shoulder + 0.05f + head * 0.8f, head * 0.55f});
        addMeshPart(model, "Badge", Mesh::box({0.06f, 0.07f, 0.01f}),
                    makeMaterial(scene, prefix + "Badge", {0.95f, 0.8f, 0.2f, 1}),
                    {-d.girth * 0.25f, shoulder - 0.12f, 0.135f * s});
    }
    // Half an arm's width at s = 1 is 0.05, which lays the arm against the torso's side: Officer
    // gets 0.25 + 0.05 = 0.30.
    const float legX = d.girth * 0.22f, armX = d.girth / 2 + 0.05f;
    limb(model, "LegLeft", {-legX, hip, 0}, legLength, 0.16f * s, legs, &shoes);
    limb(model, "LegRight", {legX, hip, 0}, legLength, 0.16f * s, legs, &shoes);
    limb(model, "ArmLeft", {-armX, shoulder - 0.04f, 0}, 0.64f * s, 0.1f * s, top, &skin);
    limb(model, "ArmRight", {armX, shoulder - 0.04f, 0}, 0.64f * s, 0.1f * s, top, &skin);

    auto& clips = model.add<platform::Animation>();
    clips.defaultClip = "Idle";
    auto& walk = clips.addClip("Walk", kStride, platform::AnimationClip::Wrap::Loop);
    // Opposite signs put the legs half a stride apart, and each arm swings against the leg on its
    // own side.
    swing(walk, "LegLeft", kLegSwing);
    swing(walk, "LegRight", -kLegSwing);
    swing(walk, "ArmLeft", -kArmSwing);
    swing(walk, "ArmRight", kArmSwing);
    auto& idle = clips.addClip("Idle", 1, platform::AnimationClip::Wrap::Loop);
    // One zero key for the same four pivots holds the limbs straight, in place of the angles Walk
    // gives them.
    for (const char* part : {"LegLeft", "LegRight", "ArmLeft", "ArmRight"})
        idle.track(part, platform::AnimatedProperty::LocalEuler).key(0, glm::vec3(0));
    return {model, clips};
}

}  // namespace scenes
