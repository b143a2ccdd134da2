// Finding the interface's font: through fontconfig where the usual file is not, and a windowed
// start that refuses to show a game without text.
#include "platform/render/UiFontFiles.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// A fontconfig set-up of the test's own: FONTCONFIG_FILE names a configuration whose only font
// directory is `fonts`, so what the system has installed cannot answer.
class UiFontLookup : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("devriye-font-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "fonts");
        config = dir / "fonts.conf";
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" << (dir / "fonts").string()
                              << "</dir>\n  <cachedir>" << (dir / "cache").string() << "</cachedir>\n</fontconfig>\n";
        if (const char* old = std::getenv("FONTCONFIG_FILE")) oldConfig = old;
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
    }
    void TearDown() override {
        if (oldConfig.empty()) unsetenv("FONTCONFIG_FILE");
        else setenv("FONTCONFIG_FILE", oldConfig.c_str(), 1);
        unsetenv("DEVRIYE_FONT");
        fs::remove_all(dir);
    }
    // The build's DejaVu Sans, copied into the test's font directory under other names.
    void installFaces() {
        const auto system = platform::UiFontFiles::beside(DEVRIYE_TEST_FONT);
        ASSERT_TRUE(system) << "the build's font is needed for this test";
        fs::copy_file(system->regular, dir / "fonts" / "sans-one.ttf");
        fs::copy_file(system->bold, dir / "fonts" / "sans-two.ttf");
    }

    fs::path dir, config;
    std::string oldConfig;
};

TEST_F(UiFontLookup, FontconfigFindsTheRegularAndBoldFacesInItsDirectories) {
    installFaces();
    const auto found = platform::UiFontFiles::fromFontconfig();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->regular, (dir / "fonts" / "sans-one.ttf").string());
    EXPECT_EQ(found->bold, (dir / "fonts" / "sans-two.ttf").string());
}

TEST_F(UiFontLookup, NoFaceInFontconfigsDirectoriesFindsNothing) {
    EXPECT_FALSE(platform::UiFontFiles::fromFontconfig());
}

TEST_F(UiFontLookup, TheFileDevriyeFontNamesIsTheOnlyOneTried) {
    installFaces();
    setenv("DEVRIYE_FONT", (dir / "fonts" / "sans-one.ttf").c_str(), 1);
    const auto chosen = platform::UiFontFiles::find();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->regular, (dir / "fonts" / "sans-one.ttf").string());
    EXPECT_EQ(chosen->bold, chosen->regular) << "no sans-one-Bold.ttf beside it";
    setenv("DEVRIYE_FONT", (dir / "missing.ttf").c_str(), 1);
    EXPECT_FALSE(platform::UiFontFiles::find());
}

TEST_F(UiFontLookup, AWindowedStartWithoutAFontSaysSoInOneLineAndExits1) {
    const testsupport::GameRun run = testsupport::GameProcess::run(
        {"--windowed", "--data-dir", (dir / "data").string()}, dir, {"DEVRIYE_FONT=" + (dir / "missing.ttf").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "devriye: the font DEVRIYE_FONT names, '" + (dir / "missing.ttf").string() + "', cannot be read\n");
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing is created before the refusal";
}

}  // namespace
