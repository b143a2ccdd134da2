/*
 * Connects the engine's run tape to the game and puts recordings into words. `attach` tells the
 * tape what to record and installs the callback that stores each ended run with its labels. The
 * other methods only read a recording and its end state: they build labels, count coins, describe
 * an end, or name the first difference between a playback and its recording.
 */
#include "app/RunReplays.h"

#include <cstdio>
#include <string>

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "levels/RunClock.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/replay/ReplayLibrary.h"
#include "platform/replay/RunTape.h"
#include "platform/system/Log.h"

namespace app {
namespace {

using platform::replay::RunRecording;

// A missing key and a value that is not an int both read as 0, so a run that started with no coin
// entry counts its coins from 0.
int intIn(const platform::PrefsMap& prefs, std::string_view key) {
    const auto it = prefs.find(key);
    const int* value = it == prefs.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : 0;
}

}  // namespace

void RunReplays::attach(platform::Engine& engine) {
    namespace names = core::names;
    platform::replay::RunTape& tape = engine.tape();
    tape.configure({.runScenes = {std::string(names::kWorldScene), std::string(names::kMissionScene)},
                    .trackedTags = {std::string(names::kTagBotCar), std::string(names::kTagHuman),
                                    std::string(names::kTagTutuklananCar)}});
    // The callback holds the engine by reference, so the engine must outlive every call the tape
    // makes to it.
    tape.onRunEnded = [&engine](const RunRecording& run) {
        const platform::PrefsStore& prefs = engine.prefs();
        if (!prefs.persistent() || prefs.readOnly()) return;
        const platform::replay::ReplayLibrary library(prefs.directory());
        const platform::replay::ReplayFile::Labels said = labels(run, engine.scenes().running());
        std::string error;
        const levels::RunClock* clock =
            engine.scenes().running() ? levels::RunClock::find(*engine.scenes().running()) : nullptr;
        // The two saves are independent: a failed best run is logged and the last run is still
        // written. For a run that is no new best, the condition stops before `saveBest`, so
        // nothing is logged either.
        if (clock && clock->newBest() && !library.saveBest(clock->levelId(), run, said, error))
            platform::Log::write("the best run of " + clock->levelId() + " is not kept as a replay: " + error);
        if (!library.saveLastRun(run, said, error)) platform::Log::write("the last run's replay is not kept: " + error);
    };
}

platform::replay::ReplayFile::Labels RunReplays::labels(const RunRecording& run, platform::Scene* scene) {
    platform::replay::ReplayFile::Labels out{{"scene", run.start.scene},
                                             {"mode", std::to_string(intIn(run.start.prefs, core::keys::kStartGO))}};
    // A null scene, a scene without a clock and a clock without a level all end here with just the
    // scene and mode labels. An unfinished timed run gets its level but no time.
    if (levels::RunClock* clock = scene ? levels::RunClock::find(*scene) : nullptr; clock && clock->level()) {
        out.emplace_back("level", clock->levelId());
        if (clock->finished()) out.emplace_back("time", std::to_string(clock->hundredths()));
    }
    return out;
}

// A coin key absent from the changed prefs means the balance never moved, hence 0. Starting at 500
// and ending at 650 gives 150; ending at 450 gives -50.
int RunReplays::coinsEarned(const RunRecording& run, const platform::replay::EndState& end) {
    const auto changed = end.changedPrefs.find(core::keys::kCoin);
    if (changed == end.changedPrefs.end()) return 0;
    const int* now = std::get_if<int>(&changed->second);
    return now ? *now - intIn(run.start.prefs, core::keys::kCoin) : 0;
}

std::vector<std::string> RunReplays::describe(const RunRecording& run, const platform::replay::EndState& end) {
    char line[160];
    std::vector<std::string> out;
    out.push_back("scene " + run.start.scene + ", " + std::to_string(end.frames) + " frames, " +
                  std::to_string(end.steps) + " physics steps");
    std::snprintf(line, sizeof line, "time %.2f s", end.gameSeconds);
    out.emplace_back(line);
    // Without a car the position line is left out, so the result has three or four lines.
    if (end.hasCar) {
        std::snprintf(line, sizeof line, "position %.3f %.3f %.3f", end.carPosition.x, end.carPosition.y,
                      end.carPosition.z);
        out.emplace_back(line);
    }
    out.push_back("coins earned " + std::to_string(coinsEarned(run, end)));
    return out;
}

std::string RunReplays::difference(const RunRecording& run, const platform::replay::EndState* played,
                                   std::int64_t departure) {
    if (!run.ended) return "the recording has no end to check against";
    if (!played) return "the playback did not reach an end";
    char line[200];
    // Checked before the end states, because the first step that went astray says more than the
    // differing end it leads to. Step 0 counts as a departure; only a negative value means none.
    if (departure >= 0) {
        std::snprintf(line, sizeof line,
                      "the car departs from the recording at physics step %lld (%.2f s of game time)",
                      static_cast<long long>(departure), static_cast<double>(departure) * platform::Time::kFixedStep);
        return line;
    }
    const platform::replay::EndState& r = run.end;
    if (*played == r) return {};
    if (played->frames != r.frames || played->steps != r.steps)
        return "the playback ended after " + std::to_string(played->frames) + " frames and " +
               std::to_string(played->steps) + " steps, the recording after " + std::to_string(r.frames) + " and " +
               std::to_string(r.steps);
    if (played->carPosition != r.carPosition || played->carRotation != r.carRotation || played->hasCar != r.hasCar)
        return "the car ends elsewhere than in the recording";
    if (played->changedPrefs != r.changedPrefs) return "the store ends otherwise than in the recording";
    // Reached when the ends are unequal but all the fields tested above agree. A field added to
    // the end state's comparison needs its own test before this line, or its difference would be
    // reported as game time.
    return "the game time at the end differs from the recording's";
}

}  // namespace app
