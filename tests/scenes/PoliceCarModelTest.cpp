/*
 * Builds the police car model into an empty test scene and checks it from two sides: by the paths
 * and tags other code searches with, and by the handles the builder returns in its parts struct.
 * The first test ties the two together, lamp by lamp and wheel by wheel; the second covers the
 * shared paint and the wheel tags.
 */
#include <gtest/gtest.h>

#include "core/SceneNames.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Text3D.h"
#include "platform/scene/Scene.h"
#include "scenes/PoliceCarModel.h"
#include "support/EngineFixture.h"

namespace names = core::names;

class PoliceCarModelTest : public testsupport::EngineFixture {};

// The scripts find lamps and wheels by path below the car; those parts start switched off, so
// only the lookup that includes inactive parts reaches them.
TEST_F(PoliceCarModelTest, BuildsEveryPathTheScriptsLookUpWithOptionalPartsSwitchedOff) {
    // Declared outside the lambda because the builder's result is needed after the scene has
    // loaded.
    scenes::PoliceCarParts parts;
    platform::Scene& scene = load([&](platform::Scene& s) { parts = scenes::buildPoliceCarModel(s.create("Car")); });
    platform::SceneObject& car = *scene.findAny("Car");
    for (std::string_view lamp : names::kLampNames) {
        SCOPED_TRACE(lamp);
        platform::SceneObject* o = car.child(names::lampPath(lamp));
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(scene.find("Car/" + names::lampPath(lamp)), nullptr);
    }
    for (int w = 0; w < names::kWheelSetCount; ++w)
        for (std::size_t c = 0; c < names::kWheelPositions.size(); ++c) {
            SCOPED_TRACE(names::wheelPath(w, names::kWheelPositions[c]));
            platform::SceneObject* wheel = car.child(names::wheelPath(w, names::kWheelPositions[c]));
            ASSERT_NE(wheel, nullptr);
            // Handle and path must give the same object, so the second index of rims follows the
            // order of kWheelPositions.
            EXPECT_EQ(parts.rims[w][c].get(), wheel);
            // Set 0 is the one fitted at the start; with w = 1 the wheel must exist yet be
            // inactive, itself or through a parent.
            EXPECT_EQ(wheel->activeInHierarchy(), w == 0);
        }
    for (int i = 0; i < scenes::kSpoilerModels; ++i) EXPECT_FALSE(parts.spoilers[i]->activeSelf());
    for (int i = 0; i < scenes::kStickerSets; ++i) EXPECT_FALSE(parts.stickers[i]->activeSelf());
    ASSERT_NE(car.child(names::kLookAtName), nullptr);
    EXPECT_NE(parts.frontPlate.get(), nullptr);
    EXPECT_NE(parts.backText.get(), nullptr);
}

TEST_F(PoliceCarModelTest, BodyPartsShareOnePaintAndTheGarageCarTagsItsCamberWheels) {
    scenes::PoliceCarParts parts;
    platform::Scene& scene = load(
        [&](platform::Scene& s) { parts = scenes::buildPoliceCarModel(s.create("Car"), {.tagCamberWheels = true}); });
    int painted = 0;
    scene.forEachObject([&](platform::SceneObject& o) {
        // Compares material pointers, so a part with its own copy of the paint would not count.
        if (auto* r = o.get<platform::MeshRenderer>(); r && r->material() == parts.paint.get()) ++painted;
    });
    EXPECT_GE(painted, 3);  // body and both mirrors at least
    platform::SceneObject* fl = scene.findWithTag(names::kTagWheelFL);
    ASSERT_NE(fl, nullptr);
    EXPECT_EQ(fl, parts.rims[0][0].get());  // the one shown set
    // Index 3 must stay the BR position, as 0 is FL; reordering the wheel positions breaks these
    // two checks.
    EXPECT_EQ(scene.findWithTag(names::kTagWheelBR), parts.rims[0][3].get());
}
