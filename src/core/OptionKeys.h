#pragma once
#include <array>
#include <string_view>

#include "core/PrefsKeys.h"

namespace platform {
class PrefsStore;
}

// The game's own options, stored beside the progress keys under "options." names. None of the
// progress or choice keys is among them, so putting the options back never touches progress.
namespace core::options {

struct IntOption {
    std::string_view key;
    int defaultValue;
};

inline constexpr std::array<IntOption, 1> kIntOptions = {{
    {keys::kReducedFlashing, 0},  // 1: flashing lights change at most three times a second
}};

// Writes every option's default.
void resetAll(platform::PrefsStore& prefs);

}  // namespace core::options
