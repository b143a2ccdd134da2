/*
 * Replays the poses of a level's best run in step with the current run clock. start() loads the
 * recording and hands it to drive(), which fixes where in the stream the clock began. From then on
 * frame() adds the clock's time to that offset and places the car at the pose found there.
 */
#include "levels/GhostCar.h"

#include <glm/geometric.hpp>

#include "core/OptionKeys.h"
#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/replay/ReplayLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"

namespace levels {

void GhostCar::reflect(platform::Reflection& r) {
    r.field("clock", clock);
    r.field("body", body);
    r.field("olderNote", olderNote);
    r.field("shown", shown_);
}

void GhostCar::start() {
    const std::optional<TimedLevel> level = chosenTimedLevel(prefs());
    // A store of memory only (a replay's scratch copy) has no best runs beside it.
    if (!level || level->series == LevelSeries::Parking || prefs().directory().empty()) return;
    const platform::replay::ReplayLibrary library(prefs().directory());
    platform::replay::ReplayFile::Read best = library.loadBest(levelId(*level));
    if (best.state == platform::replay::ReplayFile::Read::Refused) platform::Log::write("Ghost: " + best.problem);
    // Leaving here keeps best_ empty, so driving() stays false and frame() hides the body.
    if (best.state != platform::replay::ReplayFile::Read::Good || !best.run) return;
    const std::optional<double> clockStart = clockStartOf(*best.run);
    drive(std::move(best.run->poses), !best.inputsPlayable, clockStart);
}

void GhostCar::drive(platform::replay::PoseStream best, bool olderSimulation, std::optional<double> clockStart) {
    // The offset must be found before the stream is moved away on the next line.
    startInBest_ = clockStart ? *clockStart : firstMoveIn(best);
    best_ = std::move(best);
    older_ = olderSimulation;
    // Running a frame at once sets the pose and visibility without waiting for the next regular
    // one.
    frame();
}

std::optional<double> GhostCar::clockStartOf(const platform::replay::RunRecording& run) {
    for (const platform::replay::CarInputChange& c : run.inputs)
        if (anyDrivingInput(c.input)) return static_cast<float>(c.step) * platform::Time::kFixedStep;
    return std::nullopt;
}

double GhostCar::firstMoveIn(const platform::replay::PoseStream& stream) {
    if (stream.empty()) return 0;
    const glm::vec3 first = stream.samples.front().car.position;
    for (const platform::replay::PoseSample& s : stream.samples) {
        const glm::vec3 moved = s.car.position - first;
        // Height is left out, so a car settling on the spot does not count as moving. A shift of
        // 0.04 m is ignored, 0.06 m is taken.
        if (glm::length(glm::vec2(moved.x, moved.z)) > kStartMove)
            return s.time() - 0.02 * platform::replay::PoseStream::kSampleSteps;
    }
    return stream.startTime();
}

void GhostCar::showOlderNote(bool on) {
    if (olderNote && olderNote->object().activeSelf() != on) olderNote->object().setActive(on);
}

void GhostCar::frame() {
    shown_ = driving() && core::options::value(prefs(), core::options::kGhost) == 1;
    // Switching the renderer alone leaves this script running, so it can show the body again.
    if (body) body->setEnabled(shown_);
    showOlderNote(shown_ && older_);
    if (!shown_) return;
    // Between the clock's steps by the part of a step the frame is past the last one, as the
    // player's car is drawn.
    double seconds = 0;
    if (clock && clock->running()) seconds = clock->seconds() + time().stepFraction() * platform::Time::kFixedStep;
    else if (clock && clock->finished()) seconds = clock->seconds();
    // Before the clock runs, seconds is 0 and the ghost waits at its start. With an offset of 1.5
    // and 10 seconds run, the pose is taken at 11.5.
    const platform::replay::PoseSample s = best_.at(startInBest_ + seconds);
    transform().setPosition(s.car.position);
    transform().setRotation(s.car.rotation);
}

}  // namespace levels
