#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace {

// Compares by component with a small tolerance, as the quaternion steps leave rounding errors.
void expectVec(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, EulerIsAppliedAboutZThenXThenY) {
    // Hand-computed: z 90 turns +x to +y; x 90 then turns +y to +z; y 90 turns +z to +x.
    const glm::quat q = Transform::quatFromEuler({90, 90, 90});
    expectVec(q * glm::vec3(1, 0, 0), {1, 0, 0});
    // Single axes, and a yaw of 90 faces +x.
    expectVec(Transform::quatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    // A positive pitch looks down.
    expectVec(Transform::quatFromEuler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
    expectVec(Transform::quatFromEuler({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
}

TEST(Transform, EulerRoundTripsInZeroTo360) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    const Case cases[] = {{{10, 20, 30}, {10, 20, 30}},
                          {{-10, -20, -30}, {350, 340, 330}},
                          {{0, 370, 0}, {0, 10, 0}},
                          {{45, 135, 270}, {45, 135, 270}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << " " << c.in.y << " " << c.in.z);
        expectVec(Transform::eulerFromQuat(Transform::quatFromEuler(c.in)), c.out);
    }
}

TEST(Transform, LookAtFacesTheTargetWithWorldUp) {
    Scene scene("T", 0);
    SceneObject& o = scene.create("Cam");
    o.transform().setPosition({0, 0, 0});
    o.transform().lookAt({10, 0, 0});
    expectVec(o.transform().forward(), {1, 0, 0});
    expectVec(o.transform().up(), {0, 1, 0});
    expectVec(o.transform().eulerAngles(), {0, 90, 0});
    o.transform().lookAt({0, -5, 5});
    expectVec(o.transform().forward(), glm::normalize(glm::vec3(0, -1, 1)));
    // Down 5 over 5 forward is a pitch of 45.
    expectVec(o.transform().eulerAngles(), {45, 0, 0});
}

TEST(Transform, ChildWorldValuesFollowTheParent) {
    Scene scene("T", 0);
    SceneObject& p = scene.create("P");
    SceneObject& c = p.addChild("C");
    p.transform().setPosition({1, 2, 3});
    p.transform().setEulerAngles({0, 90, 0});
    c.transform().setLocalPosition({0, 0, 2});
    // The parent's yaw of 90 turns the child's 2 along z into 2 along x: 1 + 2 = 3.
    expectVec(c.transform().position(), {3, 2, 3});
    c.transform().setPosition({1, 2, 3});
    expectVec(c.transform().localPosition(), {0, 0, 0});
    c.transform().rotate({0, 90, 0});
    // The parent's 90 plus the child's own 90.
    expectVec(c.transform().eulerAngles(), {0, 180, 0});
    p.transform().translate({0, 0, 1});  // own forward is +x
    expectVec(p.transform().position(), {2, 2, 3});
}

// World values are cached: a read after any ancestor's write must see the write, however deep,
// and the matrix, its inverse and the rotation must agree.
TEST(Transform, CachedWorldValuesFollowEveryAncestorsWrite) {
    Scene scene("T", 0);
    SceneObject& top = scene.create("Top");
    SceneObject& mid = top.addChild("Mid");
    SceneObject& leaf = mid.addChild("Leaf");
    leaf.transform().setLocalPosition({0, 0, 1});
    expectVec(leaf.transform().position(), {0, 0, 1});
    top.transform().setPosition({5, 0, 0});
    expectVec(leaf.transform().position(), {5, 0, 1});
    mid.transform().setLocalScale({2, 2, 2});
    expectVec(leaf.transform().position(), {5, 0, 2});
    expectVec(leaf.transform().inverseTransformPoint({5, 0, 2}), {0, 0, 0});
    top.transform().setEulerAngles({0, 90, 0});
    expectVec(leaf.transform().position(), {7, 0, 0});
    expectVec(leaf.transform().forward(), {1, 0, 0});
    expectVec(glm::vec3(leaf.transform().localToWorld()[3]), {7, 0, 0});
    leaf.transform().setPosition({5, 0, 0});
    expectVec(leaf.transform().localPosition(), {0, 0, 0});
}

std::vector<SceneObject*> moved(Scene& scene) {
    std::vector<SceneObject*> out;
    scene.takeMoved(out);
    return out;
}

// The physics' moved list: a watched object is listed once for any number of moves of it or an
// ancestor until taken, again after the next move, and never while unwatched.
TEST(Transform, AWatchedTransformIsListedOnceEachTimeItsPoseChanges) {
    Scene scene("T", 0);
    SceneObject& car = scene.create("Car");
    SceneObject& sensor = car.addChild("Sensor");
    SceneObject& wheel = car.addChild("Wheel");
    sensor.transform().watch();
    EXPECT_TRUE(moved(scene).empty());
    car.transform().setPosition({1, 0, 0});
    car.transform().setPosition({2, 0, 0});
    sensor.transform().setLocalPosition({0, 0, 3});
    wheel.transform().setLocalPosition({1, 0, 0});
    EXPECT_EQ(moved(scene), std::vector<SceneObject*>{&sensor});
    EXPECT_TRUE(moved(scene).empty());
    car.transform().rotate({0, 90, 0});
    EXPECT_EQ(moved(scene), std::vector<SceneObject*>{&sensor});
    sensor.transform().unwatch();
    car.transform().setPosition({3, 0, 0});
    EXPECT_TRUE(moved(scene).empty());
}

}  // namespace
