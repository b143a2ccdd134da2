/*
 * Writes the digits from last to first, with a comma after each full group of three, then returns
 * the buffer reversed: 1234 is built as "432,1".
 */
#include "core/CoinFormat.h"

#include <cstdint>

namespace core {

std::string formatCoins(int coins) {
    // Widen first so INT_MIN can be negated.
    const bool negative = coins < 0;
    std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(coins)) : static_cast<std::uint64_t>(coins);
    std::string reversed;
    int digits = 0;
    // Runs at least once, so zero yields "0".
    do {
        if (digits > 0 && digits % 3 == 0) reversed.push_back(',');
        reversed.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    if (negative) reversed.push_back('-');
    return {reversed.rbegin(), reversed.rend()};
}

}  // namespace core
