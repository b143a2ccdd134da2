#pragma once

namespace testsupport {

// Mesa's software GL driver and D-Bus leave small blocks behind at exit that none of our code
// owns (their frames are in a driver unloaded by then, so no suppression can name them). A test
// that opens a real GL context calls this so the leak checker of a sanitizer build does not
// fail it for them; every other test keeps the check.
void ignoreSystemLeaksAtExit();

// For a child process that opens a window: the environment entry that does the same, and its
// form in front of a shell command.
inline constexpr const char* kChildIgnoresSystemLeaksEnv = "LSAN_OPTIONS=detect_leaks=0";
inline constexpr const char* kChildIgnoresSystemLeaks = "LSAN_OPTIONS=detect_leaks=0 ";

}  // namespace testsupport
