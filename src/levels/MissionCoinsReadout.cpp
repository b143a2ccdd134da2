/*
 * Writes the stored mission coin total into up to two texts when the menu scene starts. The total
 * is read once, so a later change to the store shows only after another start.
 */
#include "levels/MissionCoinsReadout.h"

#include <string>

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneManager.h"

namespace levels {

void MissionCoinsReadout::reflect(platform::Reflection& r) {
    r.field("coin", coin);
    r.field("coin2", coin2);
}

void MissionCoinsReadout::start() {
    if (scenes().runningName() != core::names::kMenuScene) return;
    const std::string total = std::to_string(prefs().readInt(core::keys::kCoins));
    if (coin) coin->setText(total);
    if (coin2) coin2->setText(total);
}

}  // namespace levels
