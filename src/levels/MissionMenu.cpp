/*
 * Moves between the garage, the mission menu and the mission scene, and names the mission that
 * comes next. The three buttons share one exit path.
 */
#include "levels/MissionMenu.h"

#include <algorithm>
#include <string>

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "levels/MissionTable.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace levels {

namespace keys = core::keys;

void MissionMenu::reflect(platform::Reflection& r) {
    r.operation("OpenMenu", this, &MissionMenu::OpenMenu);
    r.operation("Play", this, &MissionMenu::Play);
    r.operation("Back", this, &MissionMenu::Back);
    r.field("nextMission", nextMission);
    r.field("loading", loading);
}

// Reads the counters as the mission list will when PLAY starts it, without writing them.
void MissionMenu::start() {
    if (!nextMission) return;
    const bool turkish = keys::turkishChosen(prefs());
    int progress = prefs().readInt(keys::kLevelsNew);
    // The same steps as in `LevelsOyun::start`, on a local copy: a stored 0 counts as 1 and the
    // top is 21. They must stay alike, or the menu would name a different mission from the one
    // built. With both counters at 0 the text is "Next: Mission 1".
    if (progress == 0) progress = 1;
    progress = std::min(progress, kMissionsDone);
    const int mission = chooseMission(progress, prefs().readInt(keys::kLevelSec));
    // Tested before the table is read, as 21 would index past its 20 rows.
    if (mission == kMissionsDone) nextMission->setText(turkish ? "Tüm görevler tamamlandı!" : "All missions complete!");
    else if (mission == 0) nextMission->setText("");
    else
        nextMission->setText(std::string(turkish ? "Sıradaki: " : "Next: ") +
                             std::string(missionTable()[mission - 1].name));
}

void MissionMenu::leaveFor(std::string_view scene) {
    // The overlay goes up before the load is requested, so it covers the wait.
    if (loading) loading->setActive(true);
    time().setTimeScale(1);
    scenes().loadAsync(scene);
}

void MissionMenu::OpenMenu() { leaveFor(core::names::kMenuScene); }
void MissionMenu::Play() { leaveFor(core::names::kMissionScene); }
void MissionMenu::Back() { leaveFor(core::names::kGarageScene); }

}  // namespace levels
