#pragma once
#include "core/ReplaySource.h"
#include "platform/replay/ReplayWatch.h"

namespace core {

// WATCH REPLAY's source: the run played again from its inputs (platform::replay::ReplayWatch), so
// what shows is the replayed scene itself, driven to the moment asked for. It outlives that
// scene, which each seek back loads again, and keeps the viewer's choices for the next one.
class ResimulatedReplay final : public ReplaySource {
public:
    explicit ResimulatedReplay(platform::replay::ReplayWatch& watch) : watch_(watch) {}

    float duration() const override { return static_cast<float>(watch_.length()); }
    void showAt(float seconds) override { watch_.moveTo(seconds); }
    void close() override { watch_.leave(); }
    bool outlivesScene() const override { return true; }

    // What the viewer showed last: the next load's viewer takes it up.
    struct Choices {
        float seconds = 0;
        int speedIndex = 2;
        bool paused = false;
        int camera = 0;
    };
    Choices kept;

private:
    platform::replay::ReplayWatch& watch_;
};

}  // namespace core
