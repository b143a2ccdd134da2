/*
 * Queues each load with the time it falls due and answers the due ones in frame(). request() first
 * drops the unit's earlier entry, so a unit has at most one load waiting. The queue holds plain
 * pointers, so a unit has to be cancelled before it is destroyed.
 */
#include "platform/ads/HouseAdNetwork.h"

#include <algorithm>

#include "platform/ads/AdSettings.h"
#include "platform/ads/AdUnit.h"
#include "platform/engine/Engine.h"

namespace platform {
namespace {

double now() { return Engine::current().time().unscaledTime(); }

}  // namespace

void HouseAdNetwork::request(AdUnit& unit, const AdRequest&) {
    cancel(unit);
    pending_.push_back({&unit, now() + AdSettings::current(Engine::current()).loadDelaySeconds});
}

void HouseAdNetwork::cancel(const AdUnit& unit) {
    std::erase_if(pending_, [&](const Pending& p) { return p.unit == &unit; });
}

void HouseAdNetwork::frame() {
    const AdSettings& settings = AdSettings::current(Engine::current());
    // Answering may create card objects or new requests, so take the due ones out first.
    std::vector<AdUnit*> due;
    const double t = now();
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.readyAt > t) return false;
        due.push_back(p.unit);
        return true;
    });
    for (AdUnit* unit : due) {
        const bool known = unit->unitId() == settings.interstitialUnitId || unit->unitId() == settings.bannerUnitId;
        if (settings.failLoads || !known) {
            unit->failed();
            continue;
        }
        unit->filled(settings.cards[nextCard_]);
        // Reached only after a fill, so a failed load does not use up a card's turn; with three
        // cards the index runs 0, 1, 2, 0.
        nextCard_ = (nextCard_ + 1) % settings.cards.size();
    }
}

}  // namespace platform
