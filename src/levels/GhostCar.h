#pragma once
#include <optional>
#include <string_view>

#include "levels/RunClock.h"
#include "platform/render/MeshRenderer.h"
#include "platform/replay/PoseStream.h"
#include "platform/replay/RunRecording.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace levels {

// The level's best run driven again beside the player, in checkpoint levels and race-track races:
// a see-through car body that stands where the best run's car stood at the same time on the run
// clock. It has no collider and no body, so it touches nothing and changes nothing of the run.
// It shows while "options.ghost" is on (read every frame, so the switch applies at once) and the
// level has a best run; a best run of an older simulation still drives it from its poses, and
// `olderNote` then says so.
class GhostCar final : public platform::Script {
public:
    std::string_view className() const override { return "GhostCar"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<RunClock> clock;               // this run's
    platform::Ref<platform::MeshRenderer> body;  // the see-through body, on a child
    platform::Ref<platform::Text> olderNote;     // shown for a best run of an older simulation
    // Without the best run's inputs, its clock counts as started a sample before its car had
    // moved this many metres: the clock starts on the first input, the car moves a step later.
    static constexpr float kStartMove = 0.05f;

    // Drives `best` (a best run's poses), whose clock started `clockStart` game seconds into its
    // stream (none known: where its car first moved). `olderSimulation`: its inputs no longer
    // replay it.
    void drive(platform::replay::PoseStream best, bool olderSimulation,
               std::optional<double> clockStart = std::nullopt);
    bool driving() const { return !best_.empty(); }

protected:
    // Loads the level's best run, where the mode has a level with ghosts.
    void start() override;
    void frame() override;

private:
    // The game time in a best run's stream at which its clock started, from its first driving
    // input, or nothing when it has none.
    static std::optional<double> clockStartOf(const platform::replay::RunRecording& run);
    // The same from where its car first moved.
    static double firstMoveIn(const platform::replay::PoseStream& stream);
    void showOlderNote(bool on);

    platform::replay::PoseStream best_;
    double startInBest_ = 0;
    bool older_ = false;
    bool shown_ = false;  // drawn this frame (the console reads it as "shown")
};

}  // namespace levels
