#include "platform/prefs/DataDir.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr const char* kAppDir = "devriye";

fs::path absoluteOf(const fs::path& p) {
    // If the current directory cannot be resolved, the path is only normalised, not thrown on.
    std::error_code ec;
    fs::path abs = fs::absolute(p, ec);
    return (ec ? p : abs).lexically_normal();
}

fs::path homeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) return found->pw_dir;
    return ".";  // no home at all: the current directory, made absolute below
}

// The override, else the game's folder in the XDG base directory `variable` names, else in
// `underHome` (".local/share") below the home directory.
fs::path resolveXdg(const std::optional<fs::path>& override, const char* variable, const fs::path& underHome) {
    if (override && !override->empty()) return absoluteOf(*override);
    if (const char* xdg = std::getenv(variable); xdg && *xdg) {
        const fs::path p(xdg);
        if (p.is_absolute()) return (p / kAppDir).lexically_normal();
    }
    return absoluteOf(homeDir() / underHome / kAppDir);
}

}  // namespace

fs::path DataDir::resolve(const std::optional<fs::path>& override) {
    return resolveXdg(override, "XDG_DATA_HOME", fs::path(".local") / "share");
}

fs::path DataDir::resolveState(const std::optional<fs::path>& override) {
    return resolveXdg(override, "XDG_STATE_HOME", fs::path(".local") / "state");
}

}  // namespace platform
