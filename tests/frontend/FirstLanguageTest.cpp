// The very first start speaks the desktop's language; a stored choice wins over it.
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

struct LocaleCase {
    std::string name;
    std::vector<std::string> env;
    std::string stored;  // a "dilSec" written before the garage loads, or none
    std::string dilSec;  // what the garage leaves stored
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class FirstLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(FirstLanguage, FollowsTheDesktopOnlyUntilALanguageIsStored) {
    // The process id keeps test processes running side by side out of each other's directories,
    // and the removal below clears what an aborted run left.
    const fs::path dir = fs::temp_directory_path() / ("devriye-locale-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const LocaleCase& c = GetParam();
    // The stored choice has to be written after the clear and before the garage loads. The last
    // command's answer is the only output expected, such as "int 1".
    const std::string script = "prefs clear\n" + (c.stored.empty() ? "" : "prefs set dilSec int " + c.stored + "\n") +
                               "load Garage\nframes 2\nprefs get dilSec\n";
    const testsupport::GameRun run =
        testsupport::GameProcess::run(testsupport::GameProcess::headless(dir / "data", dir, script), dir, c.env);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "int " + c.dilSec + "\n");
    fs::remove_all(dir);
}

// Stored 1 is Turkish and 2 English. With de:tr:en, German is passed over and Turkish comes before
// English, giving 1; an English LANG gives 2 even with Turkish in LANGUAGE.
INSTANTIATE_TEST_SUITE_P(
    Locales, FirstLanguage,
    ::testing::Values(LocaleCase{"Turkish", {"LANG=tr_TR.UTF-8", "LANGUAGE="}, "", "1"},
                      LocaleCase{"C", {"LANG=C", "LANGUAGE="}, "", "2"},
                      LocaleCase{"EnglishBeforeTurkish", {"LANG=en_GB.UTF-8", "LANGUAGE=tr"}, "", "2"},
                      LocaleCase{"GermanThenTurkish", {"LANG=de_DE.UTF-8", "LANGUAGE=de:tr:en"}, "", "1"},
                      LocaleCase{"StoredEnglishWins", {"LANG=tr_TR.UTF-8", "LANGUAGE="}, "2", "2"}),
    [](const ::testing::TestParamInfo<LocaleCase>& i) { return i.param.name; });

}  // namespace
