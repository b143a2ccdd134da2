#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Log.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace {

// What the engine logs when a scene wires something that is not there. A binding to an
// undeclared operation also asserts, which fails the test just the same.
// clang-format off
constexpr const char* kComplaints[] = {
    "which is not a public operation",  // a button bound to an operation reflect() does not declare
    "has no clip",                      // an animation asked for a clip it was not given
    "no texture is called",             // a material naming a texture nobody made
};
// clang-format on

class EverySceneLoadsClean : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        scenes::registerAll(engine.scenes());
        scenes::registerSandbox(engine.scenes());
    }

    // Loads the scene, runs it a second and fails on every complaint it logged.
    void loadAndCheck(const std::string& name) {
        platform::Log::takeNew();
        ASSERT_TRUE(engine.scenes().loadNow(name));
        frames(60);
        for (const std::string& line : platform::Log::takeNew())
            for (const char* complaint : kComplaints) EXPECT_EQ(line.find(complaint), std::string::npos) << line;
    }
};

TEST_F(EverySceneLoadsClean, EveryRegisteredSceneWiresOnlyWhatExists) {
    const std::vector<std::string> names = engine.scenes().names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        loadAndCheck(name);
    }
}

TEST_F(EverySceneLoadsClean, EveryWorldModeWiresOnlyWhatExists) {
    // Each mode switches other areas, panels and levels on.
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        engine.prefs().writeInt(core::keys::kStartGO, mode);
        loadAndCheck(std::string(core::names::kWorldScene));
    }
}

}  // namespace
