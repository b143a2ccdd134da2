/*
 * Counts physics steps from the first driving input to the first accepted finish(), then compares
 * the total with the stored best. start() has to pick the level and read its best beforehand:
 * without a level, physicsStep() returns before it can start or count anything.
 */
#include "levels/RunClock.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"

namespace levels {

bool anyDrivingInput(const platform::carkit::CarInput& in) {
    return in.throttle != 0 || in.brake != 0 || in.steer != 0 || in.handbrake != 0;
}

void RunClock::reflect(platform::Reflection& r) {
    r.field("car", car);
    r.field("started", started_);
    r.field("finished", finished_);
    r.field("newBest", newBest_);
    r.field("steps", steps_);
    r.field("best", best_);
}

RunClock* RunClock::find(platform::Scene& scene) {
    for (platform::Script* s : scene.scripts())
        if (auto* clock = dynamic_cast<RunClock*>(s)) return clock;
    return nullptr;
}

std::string RunClock::levelId() const { return level_ ? levels::levelId(*level_) : std::string(); }

void RunClock::start() {
    level_ = chosenTimedLevel(prefs());
    if (level_) best_ = readBestTime(prefs(), *level_);
}

void RunClock::physicsStep() {
    if (!level_ || finished_) return;
    if (!started_) started_ = car && car->control() && anyDrivingInput(car->input);
    // The step that starts the clock is counted too; 50 steps read as 100 hundredths.
    if (started_) ++steps_;
}

void RunClock::finish() {
    if (!running()) return;
    finished_ = true;
    const int time = hundredths();
    // A best of 0 means none yet, so the first time is stored; an equal time is no new best.
    if (best_ == 0 || time < best_) {
        newBest_ = true;
        best_ = time;
        prefs().writeInt(bestTimeKey(*level_), time);
    }
}

}  // namespace levels
