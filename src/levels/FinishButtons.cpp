/*
 * Compares the stored mode with fixed numbers on activation and switches four optional buttons to
 * match.
 */
#include "levels/FinishButtons.h"

#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace levels {

void FinishButtons::reflect(platform::Reflection& r) {
    r.field("Continue", Continue);
    r.field("ContinueCheckpoint", ContinueCheckpoint);
    r.field("Next", Next);
    r.field("Retry", Retry);
}

void FinishButtons::activated() {
    const int mode = prefs().readInt(core::keys::kStartGO);
    // Mode 5, for example, leaves ContinueCheckpoint and Retry on; a mode other than 2, 3 or 5
    // turns all four off.
    if (Continue) Continue->setActive(mode == 3);
    if (ContinueCheckpoint) ContinueCheckpoint->setActive(mode == 5);
    if (Next) Next->setActive(mode == 2);
    if (Retry) Retry->setActive(mode == 3 || mode == 5);
}

}  // namespace levels
