/*
 * Checks the log's file and its in-memory lines against each other in a temporary directory.
 * Opening moves the last run's file aside under a second name, and writing stops adding to the
 * file at a size limit. Both tests read the files back as bytes, then drain the unread lines with
 * takeNew, which still hold what the file left out.
 */
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "platform/prefs/PrefsTestSupport.h"
#include "platform/system/Log.h"

namespace {

namespace fs = std::filesystem;

// Each run opens the file anew: this run's lines and the previous run's are kept, older ones go.
TEST(LogFile, KeepsTheLastTwoRunsWithTheTimeInFrontOfEachLine) {
    prefs_test::TempDir dir;
    const fs::path file = dir / "devriye.log";
    for (const char* run : {"first run", "second run", "third run"}) {
        ASSERT_TRUE(platform::Log::openFile(file));
        platform::Log::write(run);
    }
    const std::string current = prefs_test::readBytes(file);
    // regex_match has to cover the whole file, so a leftover line of an earlier run would fail it
    // too.
    EXPECT_TRUE(std::regex_match(current, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z third run\n)")))
        << current;
    EXPECT_NE(prefs_test::readBytes(dir / "devriye.log.1").find(" second run\n"), std::string::npos);
    EXPECT_EQ(prefs_test::readBytes(dir / "devriye.log.1").find("first run"), std::string::npos);
    // The console's copy has no time stamps: its lines are an interface.
    const auto unread = platform::Log::takeNew();
    ASSERT_FALSE(unread.empty());
    EXPECT_EQ(unread.back(), "third run");
}

TEST(LogFile, StopsAtItsSizeLimitWithALineThatSaysSo) {
    prefs_test::TempDir dir;
    const fs::path file = dir / "devriye.log";
    ASSERT_TRUE(platform::Log::openFile(file));
    const std::string line(1000, 'x');
    // The lines alone come to twice the limit, before any time stamp is added.
    for (std::size_t i = 0; i < 2 * platform::Log::kFileLimit / line.size(); ++i) platform::Log::write(line);
    platform::Log::write("after the limit");
    const std::string kept = prefs_test::readBytes(file);
    // The 100 bytes over the limit leave room for the closing notice.
    EXPECT_LE(kept.size(), platform::Log::kFileLimit + 100);
    EXPECT_NE(kept.find("log file full"), std::string::npos);
    EXPECT_EQ(kept.find("after the limit"), std::string::npos);
    EXPECT_EQ(platform::Log::takeNew().back(), "after the limit");
}

}  // namespace
