/*
 * Takes a price from the stored coin balance: 3000 coins buy at 3000 and leave 0, while 2999 coins
 * are refused.
 */
#include "garage/PurchaseRule.h"

#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"

namespace garage {

bool tryBuy(platform::PrefsStore& prefs, int price, std::string_view flagKey) {
    if (prefs.readInt(core::keys::kCoin) < price) return false;
    prefs.writeInt(core::keys::kCoin, prefs.readInt(core::keys::kCoin) - price);
    if (!flagKey.empty()) prefs.writeInt(flagKey, 1);
    return true;
}

}  // namespace garage
