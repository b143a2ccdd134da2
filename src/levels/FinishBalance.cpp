/*
 * Rebuilds the balance line from the preferences each frame, in Turkish or English.
 */
#include "levels/FinishBalance.h"

#include <string>

#include "core/CoinFormat.h"
#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace levels {

void FinishBalance::reflect(platform::Reflection& r) { r.field("balance", balance); }

void FinishBalance::frame() {
    if (!balance) return;
    const bool turkish = core::keys::turkishChosen(prefs());
    const std::string text =
        std::string(turkish ? "Bakiye: " : "Balance: ") + core::formatCoins(prefs().readInt(core::keys::kCoin));
    // Comparing first leaves the label untouched on frames where neither the coins nor the
    // language changed.
    if (balance->text() != text) balance->setText(text);
}

}  // namespace levels
