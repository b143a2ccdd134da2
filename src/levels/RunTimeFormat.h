#pragma once
#include <string>

namespace levels {

// A run time of `hundredths` as m:ss.cc ("1:05.40"); minutes are not capped ("75:00.00").
// Negative times show as 0:00.00.
std::string formatRunTime(int hundredths);

}  // namespace levels
