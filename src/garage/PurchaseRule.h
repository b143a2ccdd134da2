#pragma once
#include <string_view>

namespace platform {
class PrefsStore;
}

namespace garage {

// The one purchase rule of every garage shop and of the plate change. The balance under "coin"
// is read from the store now (no shop trusts a copy); a balance of at least `price` buys: "coin"
// becomes the balance read again minus the price, then `flagKey` (when not empty) is written 1,
// in that order. A balance below the price writes nothing. Returns whether it bought.
bool tryBuy(platform::PrefsStore& prefs, int price, std::string_view flagKey = {});

}  // namespace garage
