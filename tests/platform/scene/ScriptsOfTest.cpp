/*
 * Checks that the per-scene list of scripts of one type gives the first active one in scene order,
 * while scripts join, are switched off and on or destroyed, and after another scene is loaded.
 */
#include <gtest/gtest.h>

#include "platform/scene/ScriptsOf.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Marker : public Script {
public:
    std::string_view className() const override { return "Marker"; }
};

// The cache finds what a scan of every script would, through the changes a frame can make.
class ScriptsOfTest : public testsupport::EngineFixture {
protected:
    static Marker* add(Scene& s, const char* name) { return &s.create(name).add<Marker>(); }
    // Asks the running scene afresh on each call, so after a load it reads the new scene's list.
    Marker* first() { return engine.scenes().running()->system<ScriptsOf<Marker>>().firstActive(); }
};

TEST_F(ScriptsOfTest, FollowsActivationAddedAndDestroyedScriptsAndEachScene) {
    Scene& s = load([](Scene& s) { s.create("Other"); });
    // Asking before there is any Marker makes sure that an empty answer is not kept once one
    // joins.
    EXPECT_EQ(first(), nullptr);
    Marker* a = add(s, "A");
    EXPECT_EQ(first(), a) << "a script joining the scene is found";
    Marker* b = add(s, "B");
    a->object().setActive(false);
    EXPECT_EQ(first(), b);
    a->object().setActive(true);
    EXPECT_EQ(first(), a) << "scene order, as a scan has it";
    a->object().destroy();
    frames(1);
    EXPECT_EQ(first(), b) << "a destroyed one is gone";
    EXPECT_EQ(s.system<ScriptsOf<Marker>>().all().size(), 1u);

    load([](Scene& s) { s.create("C").add<Marker>(); }, "Next");
    ASSERT_NE(first(), nullptr);
    EXPECT_EQ(first()->object().name(), "C") << "a new scene has its own";
}

}  // namespace
