/*
 * Carries a watch from request to end inside the host's frame call. request() just notes the wish,
 * and the next frame() copies the latest run and starts a ReplayPlayer on it. From then on the
 * viewer sets target_ in pace(), the player moves there and shown() follows, until leaving_ ends
 * the watch.
 */
#include "platform/replay/ReplayWatch.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/replay/ReplayPlayer.h"
#include "platform/replay/RunTape.h"
#include "platform/system/Log.h"

namespace platform::replay {

ReplayWatch::ReplayWatch(Engine& engine) : engine_(engine) {}

ReplayWatch::~ReplayWatch() = default;

void ReplayWatch::request(Opened opened, Left left) {
    if (watching() || engine_.tape().playing() || !engine_.tape().recordingRun()) return;
    opened_ = std::move(opened);
    left_ = std::move(left);
    requested_ = true;
}

double ReplayWatch::seconds() const { return player_ ? player_->seconds() : 0; }
double ReplayWatch::length() const { return player_ ? player_->length() : 0; }

void ReplayWatch::frame(float unscaledDt) {
    if (requested_) begin();
    if (!player_) {
        engine_.frame(unscaledDt);
        return;
    }
    if (viewer_) viewer_->pace(unscaledDt);
    // Tested after pace(), so a viewer that leaves there ends the watch in this same frame, with
    // no shown() after it.
    if (leaving_) {
        end(true);
        return;
    }
    if (target_ < player_->seconds()) {
        player_->seekToSeconds(target_);
        // Seeking back loaded the scene anew, so it needs a new viewer.
        opened();
    } else if (target_ > player_->seconds()) {
        player_->advance(target_ - player_->seconds());
    }
    if (viewer_) viewer_->shown(unscaledDt);
}

void ReplayWatch::begin() {
    requested_ = false;
    run_ = engine_.tape().latest();
    if (!run_) return;
    player_ = std::make_unique<ReplayPlayer>(engine_, *run_);
    target_ = 0;
    leaving_ = false;
    if (std::string problem; !player_->begin(problem)) {
        // begin() refuses before it touches anything: the game goes on as it was.
        Log::write("the run cannot be watched again: " + problem);
        player_.reset();
        run_.reset();
        return;
    }
    opened();
}

void ReplayWatch::opened() {
    viewer_ = nullptr;
    if (Scene* scene = engine_.scenes().running(); scene && opened_) opened_(*scene);
}

void ReplayWatch::stop() {
    requested_ = false;
    if (player_) end(false);
}

void ReplayWatch::end(bool goOn) {
    viewer_ = nullptr;
    // Before run_, because the tape points into the run until the player's destructor takes it
    // out.
    player_.reset();  // the player's store, clocks and random come back; no scene runs
    run_.reset();
    leaving_ = false;
    // Moved out and called last, so that a request() made inside it is not wiped by the clearing
    // below.
    const Left left = std::move(left_);
    opened_ = nullptr;
    left_ = nullptr;
    if (goOn && left) left(engine_);
}

}  // namespace platform::replay
