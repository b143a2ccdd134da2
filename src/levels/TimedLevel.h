#pragma once
#include <optional>
#include <string>

namespace platform {
class PrefsStore;
}

namespace levels {

// The three series whose levels are timed.
enum class LevelSeries { Checkpoint, RaceTrack, Parking };

// One timed level. Every series counts from 1 to 21: checkpoint and parking levels by their list
// number, race-track races in the order the series runs them (race N is the track's level N - 1,
// built while "Checkpoint" holds N - 1).
struct TimedLevel {
    LevelSeries series;
    int number;

    friend bool operator==(const TimedLevel&, const TimedLevel&) = default;
};

// The longest time a best may hold, in hundredths (one hour); a stored value above it, or below
// 1, is not a time the game wrote and reads as no best.
inline constexpr int kMaxBestHundredths = 360000;

// A stable name for the level, for files and logs: "checkpoint.7", "racetrack.7", "parking.7".
std::string levelId(TimedLevel level);
// The store key of the level's best time, an int of hundredths: "best.checkpoint.7".
std::string bestTimeKey(TimedLevel level);

// The level the world builds for the stored mode and level keys ("StartGO" 5 with
// "CheckpointPlayNew", 2 with "Checkpoint", 3 with "LevelPlayNew"); none in any other mode, for a
// level key outside its range, and on the race track once all 21 races are run.
std::optional<TimedLevel> chosenTimedLevel(const platform::PrefsStore& prefs);

// The stored best time in hundredths, 0 for none. A value of another type or outside
// 1..kMaxBestHundredths (a hand-edited file) is ignored and logged once.
int readBestTime(const platform::PrefsStore& prefs, TimedLevel level);

}  // namespace levels
