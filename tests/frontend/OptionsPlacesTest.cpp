/*
 * Checks that the options note names the directory the preferences were opened on, or says that
 * saves are not kept. Its text is read again after a frame each time the store or the language
 * changes.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "frontend/OptionsPlaces.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

class OptionsPlacesTest : public testsupport::EngineFixture {
protected:
    platform::Text* saves = nullptr;

    void SetUp() override {
        load([](platform::Scene& s) {
            auto& places = s.create("Places").add<frontend::OptionsPlaces>();
            places.saves = s.create("Saves").add<platform::Text>();
        });
        saves = engine.scenes().running()->findAny("Saves")->get<platform::Text>();
    }
};

// The note names the directory saves really go to, and says so plainly when they go nowhere.
TEST_F(OptionsPlacesTest, NamesTheSaveDirectoryOrSaysSavesAreNotKept) {
    frames(1);
    EXPECT_EQ(saves->text(), "Saves: not kept");
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "devriye-options-places";
    // Preferences left by an earlier run could hold a language and change the expected label, so
    // the directory starts out empty.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(engine.prefs().open(dir));
    frames(1);
    EXPECT_EQ(saves->text(), "Saves: " + dir.string());
    engine.prefs().writeInt("dilSec", 1);
    frames(1);
    EXPECT_EQ(saves->text(), "Kayıtlar: " + dir.string());
    // The store is closed before its directory is deleted, so that nothing is still using the
    // files.
    engine.prefs().close();
    std::filesystem::remove_all(dir);
}

}  // namespace
