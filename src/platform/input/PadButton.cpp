/*
 * Holds the table of bindable pad button names and matches other spellings against it without
 * regard to case.
 */
#include "platform/input/PadButton.h"

#include <algorithm>
#include <cctype>

namespace platform::padbutton {
namespace {

// clang-format off
constexpr std::string_view kStorable[] = {
    "",         "a",       "b",       "x",       "y",          "start",        "leftstick",
    "rightstick", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright",
    "misc1",    "paddle1", "paddle2", "paddle3", "paddle4",    "touchpad",
};
// clang-format on

}  // namespace

bool names(std::string_view name, std::string_view button) {
    // Given both ends, std::equal also compares lengths, so "dp" does not match "dpup".
    return std::equal(name.begin(), name.end(), button.begin(), button.end(), [](char x, char y) {
        // tolower is undefined for negative values other than EOF, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::span<const std::string_view> storable() { return kStorable; }

// The result views the static table, not `name`, so it outlives the caller's text: "DPLeft" gives
// the table's "dpleft".
std::string_view find(std::string_view name) {
    if (name.empty()) return {};
    const auto* const it = std::find_if(std::begin(kStorable), std::end(kStorable),
                                        [&](std::string_view known) { return names(name, known); });
    return it == std::end(kStorable) ? std::string_view{} : *it;
}

}  // namespace platform::padbutton
