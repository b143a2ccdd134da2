/*
 * Checks a material's named colours and their defaults, then that renderers given one material
 * share it and that it stays when one of them is destroyed.
 */
#include "platform/render/Material.h"
#include "platform/render/Materials.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

TEST(MaterialTest, ColoursDefaultToOpaqueWhiteAndAlphaMakesItTransparent) {
    Material m("Paint");
    EXPECT_EQ(m.color(), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(m.color("_EmissionColor"), glm::vec4(1, 1, 1, 1));
    EXPECT_FALSE(m.hasColor("_Color"));
    EXPECT_FALSE(m.transparent());
    // Without a name the colour goes to "_Color", and its alpha of 0.5 is what makes the material
    // transparent.
    m.setColor({0, 0, 1, 0.5f});
    EXPECT_EQ(m.color("_Color"), glm::vec4(0, 0, 1, 0.5f));
    EXPECT_TRUE(m.transparent());
    m.setColor("_EmissionColor", {1, 0, 0, 1});
    EXPECT_EQ(m.color(), glm::vec4(0, 0, 1, 0.5f));
}

class MaterialsTest : public testsupport::EngineFixture {};

TEST_F(MaterialsTest, SharedMaterialsOutliveTheObjectsUsingThem) {
    MeshRenderer *body = nullptr, *door = nullptr;
    Ref<Material> paint;
    load([&](Scene& s) {
        Material& m = s.system<Materials>().create("CarPaint");
        paint = m;
        body = &s.create("Body").add<MeshRenderer>();
        body->setMaterial(m);
        door = &s.create("Door").add<MeshRenderer>();
        door->setMaterial(m);
    });
    body->material()->setColor({1, 0, 0, 1});
    EXPECT_EQ(door->material()->color(), glm::vec4(1, 0, 0, 1));
    // The scene's Materials system finds the same object by name, not a copy.
    EXPECT_EQ(engine.scenes().running()->system<Materials>().find("CarPaint"), paint.get());
    body->object().destroy();
    // Runs a frame after destroy, so a removal held back until then has happened before the
    // reference is checked.
    frames(1);
    EXPECT_TRUE(paint);
}

}  // namespace
