/*
 * Checks the text made from a coin count against fixed strings, under a process locale that would
 * group digits differently.
 */
#include <climits>
#include <clocale>

#include <gtest/gtest.h>

#include "core/CoinFormat.h"

TEST(CoinFormat, GroupsByThreeWithACommaWhateverTheLocale) {
    struct Case {
        int coins;
        const char* shown;
    };
    // 999 and 1000 lie on either side of the first comma, 100000 must not gain a leading one, and
    // INT_MIN has no positive counterpart in int.
    constexpr Case kCases[] = {{0, "0"},
                               {999, "999"},
                               {1000, "1,000"},
                               {50000, "50,000"},
                               {100000, "100,000"},
                               {1234567, "1,234,567"},
                               {-1234, "-1,234"},
                               {INT_MAX, "2,147,483,647"},
                               {INT_MIN, "-2,147,483,648"}};
    // A locale whose group separator is not a comma must not leak in.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.coins);
        EXPECT_EQ(core::formatCoins(c.coins), c.shown);
    }
    // The locale belongs to the whole process, so later tests would inherit it.
    std::setlocale(LC_ALL, "C");
}
