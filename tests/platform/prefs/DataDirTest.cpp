// Where the data directory is, after the XDG rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/prefs/DataDir.h"
#include "support/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;
using platform::DataDir;
using testsupport::ScopedEnv;

// One row of a table: the override and environment that go in, and the directory that must come
// out.
struct Case {
    const char* what;
    std::optional<fs::path> override;
    const char* xdg;  // null: unset
    const char* home;
    fs::path expected;
};

// The variable must be the one that resolve reads, or the xdg column has no effect. N is deduced
// from the table, so rows can be added without a count.
template <std::size_t N>
void expectResolved(fs::path (*resolve)(const std::optional<fs::path>&), const char* variable, const Case (&cases)[N]) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both variables are set for every row, so the result does not depend on the environment
        // the tests are started in.
        ScopedEnv xdg(variable, c.xdg);
        ScopedEnv home("HOME", c.home);
        // Paths compare by their elements, without a look at the disk: "saves/../data" has to come
        // back normalised to equal cwd / "data".
        EXPECT_EQ(resolve(c.override), c.expected);
    }
}

TEST(DataDir, FollowsTheOverrideThenXdgThenHome) {
    const fs::path cwd = fs::current_path();
    // clang-format off
    const Case cases[] = {
        {"override wins", fs::path("/srv/devriye-data"), "/xdg", "/home/ali", "/srv/devriye-data"},
        {"relative override is made absolute", fs::path("saves/../data"), "/xdg", "/home/ali", cwd / "data"},
        {"empty override is no override", fs::path(), "/xdg", "/home/ali", "/xdg/devriye"},
        {"XDG_DATA_HOME", std::nullopt, "/xdg/share", "/home/ali", "/xdg/share/devriye"},
        {"XDG_DATA_HOME with a trailing slash", std::nullopt, "/xdg/share/", "/home/ali", "/xdg/share/devriye"},
        {"relative XDG_DATA_HOME is ignored", std::nullopt, "xdg/share", "/home/ali", "/home/ali/.local/share/devriye"},
        {"empty XDG_DATA_HOME is ignored", std::nullopt, "", "/home/ali", "/home/ali/.local/share/devriye"},
        {"unset XDG_DATA_HOME", std::nullopt, nullptr, "/home/ali", "/home/ali/.local/share/devriye"},
    };
    // clang-format on
    expectResolved(DataDir::resolve, "XDG_DATA_HOME", cases);
}

// An override is used as it stands, with no "devriye" added, while the XDG and home locations get
// it as their last element.
TEST(DataDir, TheLogFollowsTheOverrideThenXdgStateThenHome) {
    // clang-format off
    const Case cases[] = {
        {"override: the log stays beside the saves", fs::path("/srv/devriye-data"), "/xdg", "/home/ali",
         "/srv/devriye-data"},
        {"XDG_STATE_HOME", std::nullopt, "/xdg/state", "/home/ali", "/xdg/state/devriye"},
        {"relative XDG_STATE_HOME is ignored", std::nullopt, "xdg/state", "/home/ali", "/home/ali/.local/state/devriye"},
        {"unset XDG_STATE_HOME", std::nullopt, nullptr, "/home/ali", "/home/ali/.local/state/devriye"},
    };
    // clang-format on
    expectResolved(DataDir::resolveState, "XDG_STATE_HOME", cases);
}

TEST(DataDir, WithoutHomeUsesThePasswordDatabase) {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    // The home found here depends on the account that runs the test, so only the form is checked:
    // absolute and ending in share/devriye.
    const fs::path dir = DataDir::resolve(std::nullopt);
    EXPECT_TRUE(dir.is_absolute()) << dir;
    EXPECT_EQ(dir.filename(), "devriye");
    EXPECT_EQ(dir.parent_path().filename(), "share");
}

}  // namespace
