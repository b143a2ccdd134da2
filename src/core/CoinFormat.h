#pragma once
#include <string>

namespace core {

// A coin balance in the pattern "#,##0": digits grouped by three with a comma, whatever the
// process locale says (50000 -> "50,000", -1234 -> "-1,234", 0 -> "0").
std::string formatCoins(int coins);

}  // namespace core
