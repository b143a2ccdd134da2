/*
 * Tracks one mission until it is won, either by polling the suspects' hit points each frame or by
 * taking marker reports in order. Both paths refresh the progress text, set `won_` and run the
 * same closing sequence. That sequence ends by calling the mission list, which pays the reward and
 * reloads the scene.
 */
#include "levels/MissionGoal.h"

#include <string>

#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace levels {

void MissionGoal::reflect(platform::Reflection& r) {
    r.field("arrows", arrows);
    r.field("list", list);
    r.field("progress", progress);
    r.field("complete", complete);
    r.field("completeText", completeText);
}

bool MissionGoal::turkish() const { return core::keys::turkishChosen(prefs()); }

void MissionGoal::start() {
    // One flag per suspect, matched by index, so `suspects` must keep its size after this.
    counted_.assign(suspects.size(), false);
    if (arrows) arrows->setActive(true);
    for (std::size_t i = 0; i < markers.size(); ++i)
        if (markers[i]) markers[i]->setActive(i == 0);
    showProgress();
}

// A suspect counts once, at the ram that busts it: only a whole number of hit points reaches 0.
void MissionGoal::frame() {
    if (won_) return;
    bool bust = false;
    for (std::size_t i = 0; i < suspects.size(); ++i) {
        // An empty slot is skipped but still counts in `suspects.size()`, so every slot must be
        // wired for the mission to be won.
        if (counted_[i] || !suspects[i] || suspects[i]->arabaHP > 0) continue;
        counted_[i] = true;
        ++busts_;
        bust = true;
    }
    // With no suspects this returns each frame, which keeps a patrol mission from being won here
    // at 0 of 0.
    if (!bust) return;
    showProgress();
    if (busts_ == static_cast<int>(suspects.size())) {
        // Set before the sequence runs, since later frames would otherwise go on checking while it
        // waits.
        won_ = true;
        run(win(true));
    }
}

void MissionGoal::markerReached(const platform::SceneObject& marker) {
    // Markers are told apart by address. The range test comes before the indexing.
    if (won_ || nextMarker_ >= markers.size() || markers[nextMarker_].get() != &marker) return;
    markers[nextMarker_]->setActive(false);
    if (++nextMarker_ < markers.size() && markers[nextMarker_]) markers[nextMarker_]->setActive(true);
    showProgress();
    // With 3 markers, reaching the last takes `nextMarker_` from 2 to 3, which wins.
    if (nextMarker_ == markers.size()) {
        won_ = true;
        run(win(false));
    }
}

platform::Sequence MissionGoal::win(bool afterBust) {
    if (afterBust) co_await wait(police::SucluCar::kBustedSeconds);
    if (completeText)
        completeText->setText(std::string(turkish() ? "GÖREV TAMAMLANDI" : "MISSION COMPLETE") + "  +" +
                              std::to_string(kMissionReward));
    if (complete) complete->setActive(true);
    co_await waitRealtime(kPanelSeconds);
    // Comes last because the call reloads the scene, and the panel needs its time on screen first.
    if (list) list->LevelBasarili();
}

void MissionGoal::showProgress() {
    if (!progress) return;
    const bool tr = turkish();
    if (!suspects.empty())
        progress->setText(std::string(tr ? "Yakalanan: " : "Busted: ") + std::to_string(busts_) + " / " +
                          std::to_string(suspects.size()));
    else
        progress->setText(std::string(tr ? "Devriye noktası: " : "Patrol point: ") + std::to_string(nextMarker_) +
                          " / " + std::to_string(markers.size()));
}

}  // namespace levels
