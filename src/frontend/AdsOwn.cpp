/*
 * Opens a store page for each promotion button: the three operations differ only in the card index
 * they hand to open, which reads the link from the current advert settings at the press.
 */
#include "frontend/AdsOwn.h"

#include "platform/ads/AdSettings.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

void AdsOwn::reflect(platform::Reflection& r) {
    r.operation("AdsMoto", this, &AdsOwn::AdsMoto);
    r.operation("AdsItfaiye", this, &AdsOwn::AdsItfaiye);
    r.operation("AdsPark", this, &AdsOwn::AdsPark);
}

void AdsOwn::AdsMoto() { open(0); }
void AdsOwn::AdsItfaiye() { open(1); }
void AdsOwn::AdsPark() { open(2); }

// The index must be one that cards holds; the callers here pass 0 to 2.
void AdsOwn::open(int card) {
    engine().system().openLink(platform::AdSettings::current(engine()).cards[static_cast<std::size_t>(card)].storeLink);
}

}  // namespace frontend
