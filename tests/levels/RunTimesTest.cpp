// Run times: their format, the medal a best wins, the level a world builds and its best-time key,
// the rule for a stored best, and the clock itself in the real world scene.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/console/Console.h"
#include "levels/Medal.h"
#include "levels/MedalTimes.h"
#include "levels/RunClock.h"
#include "levels/RunTimeFormat.h"
#include "levels/TimedLevel.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace {

using levels::LevelSeries;
using levels::Medal;
using levels::TimedLevel;

TEST(RunTimeFormat, MinutesSecondsAndHundredths) {
    struct Case {
        int hundredths;
        const char* shown;
    };
    // Times are whole hundredths of a second. 6540 is one minute (6000) plus 540, so it reads
    // 1:05.40. Minutes never roll over into hours, which is why 360000 stays 60:00.00, and a
    // negative time is shown as zero.
    constexpr Case kCases[] = {{0, "0:00.00"},    {5, "0:00.05"},    {100, "0:01.00"},     {5999, "0:59.99"},
                               {6000, "1:00.00"}, {6540, "1:05.40"}, {360000, "60:00.00"}, {-3, "0:00.00"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.hundredths);
        EXPECT_EQ(levels::formatRunTime(c.hundredths), c.shown);
    }
}

// An equal time still wins the medal; one hundredth over drops to the next.
TEST(Medals, EachThresholdIncludesItsOwnTime) {
    constexpr levels::MedalTimes kTimes{1000, 1050, 1250, 1600};
    struct Case {
        int best;
        Medal medal;
    };
    // A best of 0 means no time has been set, so it earns nothing although it is below the gold
    // limit. From 1 up, the lowest limit not exceeded decides: 1051 misses gold at 1050 and falls
    // to silver, and 1601 is past bronze.
    constexpr Case kCases[] = {{0, Medal::None},      {1, Medal::Gold},      {1050, Medal::Gold},
                               {1051, Medal::Silver}, {1250, Medal::Silver}, {1251, Medal::Bronze},
                               {1600, Medal::Bronze}, {1601, Medal::None}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.best);
        EXPECT_EQ(levels::medalFor(kTimes, c.best), c.medal);
    }
}

TEST(Medals, EveryRowIsItsReferenceTimesTheFactors) {
    // The thresholds are stored as numbers, not computed, so changing a factor or a row's
    // reference means updating gold, silver and bronze to the rounded products as well.
    for (const auto* table : {&levels::kCheckpointMedals, &levels::kRaceTrackMedals, &levels::kParkingMedals})
        for (const levels::MedalTimes& row : *table) {
            SCOPED_TRACE(row.reference);
            EXPECT_GT(row.reference, 0);
            EXPECT_EQ(row.gold, std::lround(row.reference * levels::kGoldFactor));
            EXPECT_EQ(row.silver, std::lround(row.reference * levels::kSilverFactor));
            EXPECT_EQ(row.bronze, std::lround(row.reference * levels::kBronzeFactor));
        }
}

// StartGO picks the series and, with it, the one level key that is read: 5 reads
// CheckpointPlayNew, 3 reads LevelPlayNew and 2 reads Checkpoint. The first two hold the level
// number itself, but Checkpoint counts from zero, so 20 becomes racetrack.21 and 21 is already too
// high. StartGO 1 and 4 are not timed, whatever the level key holds.
TEST(TimedLevels, TheModeAndLevelKeysChooseTheLevelAndItsKey) {
    struct Case {
        int startGO;
        const char* levelKey;
        int value;
        const char* id;  // empty: not timed
    };
    // clang-format off
    constexpr Case kCases[] = {
        {5, "CheckpointPlayNew", 7, "checkpoint.7"}, {5, "CheckpointPlayNew", 22, ""}, {5, "CheckpointPlayNew", 0, ""},
        {3, "LevelPlayNew", 21, "parking.21"},       {3, "LevelPlayNew", -1, ""},      {2, "Checkpoint", 0, "racetrack.1"},
        {2, "Checkpoint", 20, "racetrack.21"},       {2, "Checkpoint", 21, ""},        {1, "CheckpointPlayNew", 3, ""},
        {4, "LevelPlayNew", 3, ""},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.startGO << " " << c.levelKey << " " << c.value);
        // A new store for each case, so that no key written by an earlier row can choose the
        // level.
        platform::PrefsStore prefs;
        prefs.writeInt("StartGO", c.startGO);
        prefs.writeInt(c.levelKey, c.value);
        const auto level = levels::chosenTimedLevel(prefs);
        EXPECT_EQ(level ? levels::levelId(*level) : "", c.id);
        if (level) {
            EXPECT_EQ(levels::bestTimeKey(*level), std::string("best.") + c.id);
        }
    }
}

TEST(TimedLevels, AHandEditedBestIsIgnoredAndLoggedOnce) {
    const TimedLevel level{LevelSeries::Parking, 4};
    platform::PrefsStore prefs;
    // A missing best reads as 0, the same answer a rejected one gives, so callers see both as "no
    // best yet".
    EXPECT_EQ(levels::readBestTime(prefs, level), 0);
    // One value on each wrong side of the valid range, which runs from 1 to kMaxBestHundredths,
    // and zero itself.
    for (int bad : {-500, 0, levels::kMaxBestHundredths + 1}) {
        SCOPED_TRACE(bad);
        prefs.writeInt("best.parking.4", bad);
        // Draining the log here limits the count below to this value's two reads. The second read
        // must stay quiet, yet the next bad value has to be logged again.
        platform::Log::takeNew();
        EXPECT_EQ(levels::readBestTime(prefs, level), 0);
        EXPECT_EQ(levels::readBestTime(prefs, level), 0);
        int lines = 0;
        for (const std::string& line : platform::Log::takeNew())
            lines += line.find("best.parking.4") != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
    // A best stored as a float has the wrong type and counts as none; it is not rounded to 12 or
    // 13.
    platform::PrefsStore typed;
    typed.writeFloat("best.parking.4", 12.5f);
    EXPECT_EQ(levels::readBestTime(typed, level), 0);
    // Earlier rejections leave no mark on the key: once it holds a valid time, that time is
    // returned.
    prefs.writeInt("best.parking.4", 4321);
    EXPECT_EQ(levels::readBestTime(prefs, level), 4321);
}

// The clock in checkpoint level 1 of the real world scene.
class RunClockInTheWorld : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        scenes::registerAll(engine.scenes());
        // The clear has to come first, or it would wipe the settings after it. StartGO 5 with
        // CheckpointPlayNew 1 is what makes the clock's level checkpoint.1.
        for (const char* line : {"prefs clear", "prefs set KontrollerFirst int 1", "prefs set RateUs int 5",
                                 "prefs set StartGO int 5", "prefs set CheckpointPlayNew int 1"})
            run(line);
    }
    // ASSERT_TRUE returns from this helper only, so a test carries on after a failed command; the
    // message says which command it was.
    void run(const std::string& line) {
        const app::Console::Reply reply = console.run(line);
        ASSERT_TRUE(reply.ok()) << line << ": " << reply.error;
    }
    // Looked up on every call because driveFor loads the scene again, and a reference kept from
    // before would belong to the previous run. A scene with a clock must be running.
    levels::RunClock& clock() { return *levels::RunClock::find(*engine.scenes().running()); }

    // A fresh load, one second standing, then `driven` frames with the throttle down.
    void driveFor(int driven) {
        run("load OyunYedek");
        run("frames 60");
        // The clock starts with this input, so the second spent standing is not counted and the
        // run time grows with `driven` alone: 30 frames beat 60, and 90 lose to it.
        run("drive throttle 1");
        frames(driven);
        run("drive throttle 0");
    }

    app::Console console{engine};
};

TEST_F(RunClockInTheWorld, CountsPhysicsStepsFromTheFirstInputAndNotWhilePaused) {
    run("load OyunYedek");
    run("frames 60");
    EXPECT_FALSE(clock().running());
    EXPECT_EQ(clock().steps(), 0);
    EXPECT_EQ(clock().levelId(), "checkpoint.1");
    run("drive steer 0.5");  // any input starts it, not only the throttle
    frames(60);              // one second: fifty steps of 0.02 s
    EXPECT_TRUE(clock().running());
    // Frames and physics steps do not line up exactly, so one step either way is accepted.
    EXPECT_NEAR(clock().steps(), 50, 1);
    const int before = clock().steps();
    engine.time().setTimeScale(0);
    frames(120);
    EXPECT_EQ(clock().steps(), before);
    engine.time().setTimeScale(1);
    frames(30);
    // Thirty frames are half a second, hence 25 more steps on top of those counted before the
    // pause.
    EXPECT_NEAR(clock().steps(), before + 25, 1);
    // A step of 0.02 s is exactly two hundredths, so this needs no tolerance: 75 steps read 150.
    EXPECT_EQ(clock().hundredths(), clock().steps() * 2);
}

TEST_F(RunClockInTheWorld, OnlyAFasterFinishIsANewBestAndTheStoreKeepsTheBest) {
    driveFor(60);
    clock().finish();
    const int first = clock().hundredths();
    EXPECT_TRUE(clock().finished());
    EXPECT_TRUE(clock().newBest());
    EXPECT_EQ(engine.prefs().readInt("best.checkpoint.1"), first);
    frames(60);
    EXPECT_EQ(clock().hundredths(), first) << "the clock stops at the finish";
    clock().finish();
    EXPECT_EQ(clock().hundredths(), first) << "a second finish changes nothing";

    // The reload gives a clock that has not finished, while the preferences keep the first best
    // for it to compare with.
    driveFor(90);
    clock().finish();
    EXPECT_FALSE(clock().newBest());
    EXPECT_EQ(clock().best(), first);
    EXPECT_EQ(engine.prefs().readInt("best.checkpoint.1"), first);

    driveFor(30);
    clock().finish();
    EXPECT_TRUE(clock().newBest());
    EXPECT_LT(clock().hundredths(), first);
    EXPECT_EQ(engine.prefs().readInt("best.checkpoint.1"), clock().hundredths());
}

TEST_F(RunClockInTheWorld, AFinishBeforeTheFirstInputOrInAnUntimedModeStoresNothing) {
    run("load OyunYedek");
    run("frames 30");
    // No input has come yet, so there is no run to end and the clock does not even count as
    // finished.
    clock().finish();
    EXPECT_FALSE(clock().finished());
    // The mode is changed before driveFor because its load is what applies it. StartGO 1 has no
    // timed level, so even the throttle cannot start the clock.
    run("prefs set StartGO int 1");
    driveFor(30);
    EXPECT_FALSE(clock().level());
    EXPECT_FALSE(clock().running());
    clock().finish();
    // SetUp cleared the store, so a missing key shows that neither finish wrote a best.
    EXPECT_FALSE(engine.prefs().find("best.checkpoint.1"));
}

}  // namespace
