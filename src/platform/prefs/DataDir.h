#pragma once
#include <filesystem>
#include <optional>

namespace platform {

// Where the game keeps what it saves, and its log, after the XDG base directory rules.
class DataDir {
public:
    // `override` (the --data-dir option) when given; else $XDG_DATA_HOME/devriye when that is set
    // and absolute (a relative or empty value is ignored, as the XDG rules say); else
    // $HOME/.local/share/devriye, with the home directory from the password database when HOME
    // is unset or empty. The result is absolute; nothing is created.
    static std::filesystem::path resolve(const std::optional<std::filesystem::path>& override);

    // Where the log goes: `override` when given, so the log stays beside those saves; else
    // $XDG_STATE_HOME/devriye, else $HOME/.local/state/devriye, by the same rules as resolve().
    static std::filesystem::path resolveState(const std::optional<std::filesystem::path>& override);
};

}  // namespace platform
