#include "app/RunReplays.h"

#include <cstdio>
#include <string>

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/replay/ReplayLibrary.h"
#include "platform/replay/RunTape.h"
#include "platform/system/Log.h"

namespace app {
namespace {

using platform::replay::RunRecording;

// The "StartGO" values of the level modes.
constexpr int kParkingMode = 3;
constexpr int kCheckpointMode = 5;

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
    tape.onRunEnded = [&engine](const RunRecording& run) {
        const platform::PrefsStore& prefs = engine.prefs();
        if (!prefs.persistent() || prefs.readOnly()) return;
        std::string error;
        if (!platform::replay::ReplayLibrary(prefs.directory()).saveLastRun(run, labels(run), error))
            platform::Log::write("the last run's replay is not kept: " + error);
    };
}

platform::replay::ReplayFile::Labels RunReplays::labels(const RunRecording& run) {
    const platform::PrefsMap& prefs = run.start.prefs;
    platform::replay::ReplayFile::Labels out{{"scene", run.start.scene}};
    if (run.start.scene != core::names::kWorldScene) return out;
    const int mode = intIn(prefs, core::keys::kStartGO);
    out.emplace_back("mode", std::to_string(mode));
    if (mode == kCheckpointMode)
        out.emplace_back("level", "checkpoint-" + std::to_string(intIn(prefs, core::keys::kCheckpointPlayNew)));
    else if (mode == kParkingMode)
        out.emplace_back("level", "parking-" + std::to_string(intIn(prefs, core::keys::kLevelPlayNew)));
    return out;
}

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
    if (departure >= 0) {
        std::snprintf(line, sizeof line, "the car departs from the recording at physics step %lld (%.2f s of game time)",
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
    return "the game time at the end differs from the recording's";
}

}  // namespace app
