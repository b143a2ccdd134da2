/*
 * Creates a walker and its route for every walk in the city plan. The walk's loop becomes a list
 * of points, and the start value is turned into a position, a heading and the next point to go to.
 * The figure is assembled from simple meshes on a kinematic body, then the follower gets the route
 * and the limb-swinging script gets the follower.
 */
#include "scenes/Pedestrians.h"

#include <string>

#include "core/SceneNames.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneParts.h"
#include "traffic/CityPlan.h"
#include "traffic/HumanWaypoint.h"
#include "traffic/LaneGraph.h"
#include "traffic/WalkSwing.h"

namespace scenes {
namespace {

using platform::Material;
using platform::Mesh;
using platform::SceneObject;
using traffic::LaneGraph;

// Picked by walker number modulo 3: walker 1 takes the second tone, walker 2 the third and walker
// 3 the first.
constexpr glm::vec4 kSkinTones[] = {{0.92f, 0.76f, 0.62f, 1}, {0.72f, 0.53f, 0.38f, 1}, {0.45f, 0.31f, 0.22f, 1}};

// A limb hanging from a pivot: the pivot is what swings.
SceneObject& limb(SceneObject& figure, const std::string& name, glm::vec3 pivot, glm::vec3 size, Material& m) {
    // The mesh hangs half its height below the joint, so turning the joint swings it from the top.
    // A leg with its pivot at 0.9 and a height of 0.88 reaches down to 0.02, just above the
    // ground.
    SceneObject& joint = addEmpty(figure, name, pivot);
    addMeshPart(joint, "Mesh", Mesh::box(size), m, {0, -size.y / 2, 0});
    return joint;
}

void buildWalker(SceneObject& people, int n, const traffic::plan::Walk& walk) {
    platform::Scene& scene = people.scene();
    const std::vector<glm::vec3> points = LaneGraph::walkLoop(walk.loop);
    // Waypoints go under this separate object, not under the walker, because children of the
    // walker would move along with it.
    SceneObject& route = addEmpty(people, "Walk" + std::to_string(n), {0, 0, 0});
    const LaneGraph::Placement at = LaneGraph::placeOnLoop(points, walk.start);

    SceneObject& walker = addEmpty(people, "Walker" + std::to_string(n), at.position);
    // lookAt takes a point, so the heading is added to the position.
    walker.transform().lookAt(at.position + at.heading);
    walker.setTag(std::string(core::names::kTagHuman));
    // Kinematic: scripts move the body, and collisions and gravity do not push it about.
    walker.add<platform::RigidBody>().setKinematic(true);
    walker.add<platform::CapsuleCollider>(0.3f, 1.75f).center = {0, 0.875f, 0};

    const std::string id = std::to_string(n);
    // Clothes get materials per walker, since their colours come from the walk; skin and hair are
    // shared between walkers.
    Material& top = makeMaterial(scene, "WalkerTop" + id, walk.top);
    Material& trousers = makeMaterial(scene, "WalkerTrousers" + id, walk.trousers);
    Material& skin = sharedMaterial(scene, "Skin" + std::to_string(n % 3), kSkinTones[n % 3]);
    Material& hair = sharedMaterial(scene, "Hair", {0.12f, 0.09f, 0.07f, 1});
    addMeshPart(walker, "Torso", Mesh::box({0.42f, 0.6f, 0.24f}), top, {0, 1.2f, 0});
    addMeshPart(walker, "Head", Mesh::sphere(0.24f), skin, {0, 1.64f, 0});
    addMeshPart(walker, "Hair", Mesh::box({0.22f, 0.08f, 0.22f}), hair, {0, 1.75f, -0.01f});
    auto& swing = walker.add<traffic::WalkSwing>();
    swing.leftArm = limb(walker, "LeftArm", {-0.27f, 1.47f, 0}, {0.11f, 0.6f, 0.12f}, top);
    swing.rightArm = limb(walker, "RightArm", {0.27f, 1.47f, 0}, {0.11f, 0.6f, 0.12f}, top);
    swing.leftLeg = limb(walker, "LeftLeg", {-0.11f, 0.9f, 0}, {0.15f, 0.88f, 0.16f}, trousers);
    swing.rightLeg = limb(walker, "RightLeg", {0.11f, 0.9f, 0}, {0.15f, 0.88f, 0.16f}, trousers);

    auto& follower = walker.add<traffic::HumanWaypoint>();
    follower.maxSpeed = walk.maxSpeed;
    // Starts at full pace instead of from rest.
    follower.speed = walk.maxSpeed;
    int k = 0;
    // Added in the order of `points`, because `at.next` was worked out on that list and must mean
    // the same point here.
    for (const glm::vec3& p : points) follower.waypoints.emplace_back(addEmpty(route, "WP" + std::to_string(++k), p));
    // Must come after the waypoints have been added, as it refers to one of them.
    follower.startAt(at.next);
    swing.walker = follower;
}

}  // namespace

void buildPedestrians(SceneObject& city) {
    SceneObject& people = addEmpty(city, "People", {0, 0, 0});
    int n = 0;
    // Numbering starts at 1 and ties a walker, its route and its materials together by name.
    for (const auto& walk : traffic::plan::kWalks) buildWalker(people, ++n, walk);
}

}  // namespace scenes
