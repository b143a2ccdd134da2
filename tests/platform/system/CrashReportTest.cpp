// What the next start makes of the last run's log: only its last backtrace, and only what the
// crash handler writes is taken from it; whatever else stands there is never run or repeated.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs/PrefsTestSupport.h"
#include "platform/system/CrashReport.h"
#include "platform/system/Log.h"
#include "support/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;

TEST(CrashReport, TakesTheLastBacktraceOnlyAndPassesNothingElseOn) {
    prefs_test::TempDir dir;
    const fs::path previous = dir / "devriye.log.1";
    const std::string program = (dir / "devriye").string();
    const std::string quoted = (dir / "a dir" / "it's.so").string();
    prefs_test::writeBytes(program, "");
    fs::create_directories(dir / "a dir");
    prefs_test::writeBytes(quoted, "");
    // No addr2line: the commands that would name the frames are logged instead of run.
    testsupport::ScopedEnv path("PATH", (dir / "no-programs").c_str());
    struct Case {
        const char* what;
        std::string log;
        std::string err;
        std::vector<std::string> logged;
    };
    // clang-format off
    const Case cases[] = {
        {"no crash", "2027-01-03T10:00:00.000Z crashed on SIGSEGV in " + program + ", a line of the log\n", "", {}},
        {"two crashes, the last one cut short, with a name that is no signal's",
         "crashed on SIGBUS in " + program + "\n/first/crash(+0x1)[0x1]\nend of the crash's backtrace\n"
         "crashed on SIGSEGV; touch /tmp/x in " + program + "\n"
         "devriye(+0x1a2b)[0x55aa]\n"
         "/lib/libc.so.6(__libc_start_main+0x85)[0x7f]\n"
         "/lib/libc.so.6(+0xZZ)[0x7f]\n"
         "/dev/zero(+0x10)[0x7f]\n" +
             quoted + "(+0x20)[0x7f]\n",
         "devriye: the last run crashed on a signal; its backtrace is in LOG\n",
         {"the last run crashed on a signal; its backtrace, innermost frame first:",
          "  #0 devriye(+0x1a2b)[0x55aa]", "  #1 /lib/libc.so.6(__libc_start_main+0x85)[0x7f]",
          "  #2 /lib/libc.so.6(+0xZZ)[0x7f]", "  #3 /dev/zero(+0x10)[0x7f]", "  #4 " + quoted + "(+0x20)[0x7f]",
          "addr2line (binutils) could not be run, so those frames are not named; these commands name them:",
          "  addr2line -C -f -i -p -a -e '" + (dir / "a dir").string() + "/it'\\''s.so' 0x20",
          "  addr2line -C -f -i -p -a -e " + program + " 0x1a2b"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs_test::writeBytes(previous, c.log);
        platform::Log::takeNew();
        std::ostringstream err;
        platform::CrashReport::reportLastRun(previous, "LOG", err);
        EXPECT_EQ(err.str(), c.err);
        EXPECT_EQ(platform::Log::takeNew(), c.logged);
    }
}

}  // namespace
