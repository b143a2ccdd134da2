/*
 * Turns the stored mode and level keys into a TimedLevel, and a TimedLevel into the key its best
 * time is stored under. chosenTimedLevel() checks the range of what it reads before it returns a
 * level. bestTimeKey() is built from levelId(), so changing a series name or the numbering would
 * cut players off from the best times they already have.
 */
#include "levels/TimedLevel.h"

#include "core/PrefsKeys.h"
#include "levels/CheckpointGenel.h"
#include "levels/LevelList.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/StoredSetting.h"

namespace levels {
namespace {

constexpr int kRaceTrackMode = 2;
constexpr int kParkingMode = 3;
constexpr int kCheckpointMode = 5;

std::string_view seriesName(LevelSeries series) {
    switch (series) {
        case LevelSeries::Checkpoint: return "checkpoint";
        case LevelSeries::RaceTrack: return "racetrack";
        case LevelSeries::Parking: return "parking";
    }
    return "";
}

// For the series whose stored key already counts from 1: the number is kept as it is, and 0 or
// kLevelCount + 1 gives none.
std::optional<TimedLevel> numbered(LevelSeries series, int number) {
    if (number < 1 || number > kLevelCount) return std::nullopt;
    return TimedLevel{series, number};
}

}  // namespace

std::string levelId(TimedLevel level) {
    return std::string(seriesName(level.series)) + "." + std::to_string(level.number);
}

std::string bestTimeKey(TimedLevel level) { return "best." + levelId(level); }

std::optional<TimedLevel> chosenTimedLevel(const platform::PrefsStore& prefs) {
    switch (prefs.readInt(core::keys::kStartGO)) {
        case kCheckpointMode: return numbered(LevelSeries::Checkpoint, prefs.readInt(core::keys::kCheckpointPlayNew));
        case kParkingMode: return numbered(LevelSeries::Parking, prefs.readInt(core::keys::kLevelPlayNew));
        case kRaceTrackMode: {
            const int race = prefs.readInt(core::keys::kCheckpoint);
            if (race < 0 || race >= kRaceTrackLevelCount) return std::nullopt;
            // This key counts from 0, so a stored 6 becomes race 7, "racetrack.7".
            return TimedLevel{LevelSeries::RaceTrack, race + 1};
        }
        default: return std::nullopt;
    }
}

int readBestTime(const platform::PrefsStore& prefs, TimedLevel level) {
    const std::string key = bestTimeKey(level);
    // Not ordered: a value out of range is no time at all, so there is no nearest one to use.
    return platform::StoredSetting{key, 0, 1, kMaxBestHundredths, false}.read(prefs);
}

}  // namespace levels
