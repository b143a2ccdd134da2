/*
 * Turns a best time in hundredths into a medal, and a medal into its printed name and rank. The
 * limits come from one table per level series.
 */
#include "levels/Medal.h"

#include <cassert>

#include "levels/MedalTimes.h"

namespace levels {

Medal medalFor(const MedalTimes& times, int hundredths) {
    if (hundredths <= 0) return Medal::None;
    // The limits rise from gold to bronze, so the first match is the best medal. On checkpoint
    // level 1, 5185 wins gold, 5186 silver and 7902 nothing.
    if (hundredths <= times.gold) return Medal::Gold;
    if (hundredths <= times.silver) return Medal::Silver;
    if (hundredths <= times.bronze) return Medal::Bronze;
    return Medal::None;
}

const MedalTimes& medalTimes(TimedLevel level) {
    assert(level.number >= 1 && level.number <= kLevelCount && "a timed level is numbered 1..21");
    const auto& table = level.series == LevelSeries::Checkpoint  ? kCheckpointMedals
                        : level.series == LevelSeries::RaceTrack ? kRaceTrackMedals
                                                                 : kParkingMedals;
    return table[static_cast<std::size_t>(level.number - 1)];
}

std::string_view medalName(Medal medal, bool turkish) {
    switch (medal) {
        case Medal::Gold: return turkish ? "ALTIN" : "GOLD";
        case Medal::Silver: return turkish ? "GÜMÜŞ" : "SILVER";
        case Medal::Bronze: return turkish ? "BRONZ" : "BRONZE";
        case Medal::None: break;
    }
    return "";
}

int medalRank(Medal medal) {
    // The enum runs the other way, with Gold as 3, so its value cannot serve as the rank.
    switch (medal) {
        case Medal::Gold: return 1;
        case Medal::Silver: return 2;
        case Medal::Bronze: return 3;
        case Medal::None: break;
    }
    return 0;
}

}  // namespace levels
