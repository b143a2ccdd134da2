#include "support/SystemLeaks.h"

namespace {
bool g_ignore = false;
}

namespace testsupport {
void ignoreSystemLeaksAtExit() { g_ignore = true; }
}  // namespace testsupport

// The leak checker asks this hook before it reports; each test runs in a process of its own.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks up this name
extern "C" int __lsan_is_turned_off() { return g_ignore ? 1 : 0; }
