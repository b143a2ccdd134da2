/*
 * Builds the numbered keys of a family and reads the stored language choice.
 */
#include "core/PrefsKeys.h"

#include <cassert>
#include <charconv>

#include "platform/prefs/PrefsStore.h"

namespace core::keys {

std::string keyFamily(std::string_view prefix, int n) {
    assert(n >= 0 && "family items are numbered from 1 (0 for none), never negative");
    // Room for the ten digits of the largest 32-bit int, so the conversion's error code is not
    // looked at.
    char digits[16];
    auto* const end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    std::string key;
    key.reserve(prefix.size() + static_cast<std::size_t>(end - digits));
    key.append(prefix);
    key.append(digits, end);
    return key;
}

bool turkishChosen(const platform::PrefsStore& prefs) { return prefs.readInt(kDilSec) == 1; }

}  // namespace core::keys
