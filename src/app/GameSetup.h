#pragma once
#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace app {

// What every run does before its first frame, in the window and headless alike.
class GameSetup {
public:
    // Resolves the data directory (`dataDir` from --data-dir, else the XDG default), appends the
    // debug log to devriye.log there, logs which directory is used, opens the preferences store
    // in it and registers the scenes. Returns one line naming the problem when saves cannot be
    // kept there, else the empty text.
    static std::string prepare(platform::Engine& engine, const std::optional<std::string>& dataDir);
};

}  // namespace app
