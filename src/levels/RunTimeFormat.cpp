/*
 * Splits hundredths by division and remainder: 6540 gives 1, 5 and 40, shown as "1:05.40".
 */
#include "levels/RunTimeFormat.h"

#include <algorithm>
#include <cstdio>

namespace levels {

std::string formatRunTime(int hundredths) {
    const int t = std::max(hundredths, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d.%02d", t / 6000, t / 100 % 60, t % 100);
    return text;
}

}  // namespace levels
