/*
 * Keeps the level buttons of one series in line with the preferences and carries the player's
 * choice into the world scene. showProgress() fills in times, medals, marks and padlocks from
 * stored results. play() stores the chosen level and loads the world, where buildChosen() reads it
 * back and activates the matching object.
 */
#include "levels/LevelList.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "levels/Medal.h"
#include "levels/RunTimeFormat.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace levels {
namespace {

// Levels count from 1 and the arrays from 0. A level of 0 would wrap to a huge index, so callers
// check the range first.
std::size_t slot(int level) { return static_cast<std::size_t>(level - 1); }

glm::vec4 medalColor(Medal medal) {
    switch (medal) {
        case Medal::Gold: return {1, 0.78f, 0.12f, 1};
        case Medal::Silver: return {0.8f, 0.82f, 0.87f, 1};
        case Medal::Bronze: return {0.8f, 0.5f, 0.24f, 1};
        case Medal::None: break;
    }
    return {0, 0, 0, 0};
}

}  // namespace

void LevelList::reflect(platform::Reflection& r, platform::Engine& engine) {
    r.field("loading", loading);
    r.field("click", click);
    // A padlock is stored under the level that opens it: "Level2" sits in slot(1), index 0. Level
    // 1 has none.
    for (int n = 2; n <= kLevelCount; ++n) r.field("Level" + std::to_string(n), padlocks[slot(n - 1)]);
    for (int n = 1; n <= kLevelCount; ++n) r.field("Level" + std::to_string(n) + "Game", games[slot(n)]);
    for (int n = 1; n <= kLevelCount; ++n) r.field("Mark" + std::to_string(n), marks[slot(n)]);
    for (int n = 1; n <= kLevelCount; ++n) r.field("Medal" + std::to_string(n), medals[slot(n)]);
    for (int n = 1; n <= kLevelCount; ++n) r.field("Best" + std::to_string(n), bestTimes[slot(n)]);
    const auto playLevel = [this, &engine](int n) { play(engine, n); };
    r.operationFamily("Level", 1, kLevelCount, playLevel, "Play");
}

void LevelList::showBest(platform::Engine& engine, int level) const {
    const TimedLevel timed{series_, level};
    const int best = readBestTime(engine.prefs(), timed);
    if (const auto& text = bestTimes[slot(level)]) {
        // A best time of 0 or less counts as no time, so the label is emptied and hidden.
        text->setText(best > 0 ? formatRunTime(best) : "");
        text->object().setActive(best > 0);
    }
    const Medal medal = medalFor(medalTimes(timed), best);
    if (const auto& mark = medals[slot(level)]) {
        mark->setColor(medalColor(medal));
        if (platform::SceneObject* rank = mark->object().child("Rank"))
            if (auto* digit = rank->get<platform::Text>()) digit->setText(std::to_string(medalRank(medal)));
        mark->object().setActive(medal != Medal::None);
    }
}

void LevelList::showProgress(platform::Engine& engine) const {
    for (int n = 1; n <= kLevelCount; ++n) {
        // This comes before the completion test, so a stored time shows even without the flag.
        showBest(engine, n);
        if (engine.prefs().readInt(core::keys::keyFamily(completedPrefix_, n)) != 1) continue;
        // Completing level 1 hides the padlock of level 2; the last level has no successor to
        // open.
        if (n < kLevelCount && padlocks[slot(n)]) padlocks[slot(n)]->setActive(false);
        if (marks[slot(n)]) marks[slot(n)]->setActive(true);
    }
}

void LevelList::buildChosen(platform::Engine& engine) const {
    const int level = engine.prefs().readInt(chosenKey_);
    // An unset or outside number builds nothing and never reaches slot().
    if (level < 1 || level > kLevelCount) return;
    if (games[slot(level)]) games[slot(level)]->setActive(true);
}

void LevelList::play(platform::Engine& engine, int level) const {
    if (loading) loading->setActive(true);
    if (click) click->play();
    // The choice must be stored before loading starts, as the world scene has no other word of it
    // from here.
    engine.prefs().writeInt(chosenKey_, level);
    engine.scenes().loadAsync(core::names::kWorldScene);
}

}  // namespace levels
