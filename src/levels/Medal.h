#pragma once
#include <string_view>

#include "levels/TimedLevel.h"

namespace levels {

enum class Medal { None, Bronze, Silver, Gold };

// A level's medal times in hundredths, each the reference run's time times its factor, rounded
// to the nearest hundredth. A time equal to a medal's still wins it.
struct MedalTimes {
    int reference;
    int gold, silver, bronze;
};

inline constexpr double kGoldFactor = 1.05;
inline constexpr double kSilverFactor = 1.25;
inline constexpr double kBronzeFactor = 1.6;

// The medal a best of `hundredths` wins; 0 (no best) wins none.
Medal medalFor(const MedalTimes& times, int hundredths);
// The medal times of a level (numbered 1..21), from the tables in MedalTimes.h.
const MedalTimes& medalTimes(TimedLevel level);

// "GOLD" / "ALTIN", "SILVER" / "GÜMÜŞ", "BRONZE" / "BRONZ"; empty for none.
std::string_view medalName(Medal medal, bool turkish);
// The medal's rank, printed on its mark so it reads without its colour: 1 gold, 2 silver,
// 3 bronze; 0 for none.
int medalRank(Medal medal);

}  // namespace levels
