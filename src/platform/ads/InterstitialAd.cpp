/*
 * Keeps the filled card until show() builds its screen, whose close button moves the advert to
 * Closed.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/HouseAdView.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void InterstitialAd::loadAd(const AdRequest& request) {
    state_ = State::Loading;
    requestFill(request);
}

void InterstitialAd::filled(const HouseAdCard& card) {
    card_ = card;
    state_ = State::Loaded;
}

void InterstitialAd::show() {
    if (!isLoaded()) return;
    // Leaving Loaded first makes a second show() do nothing.
    state_ = State::Shown;
    view_ = HouseAdView::buildInterstitial(scene(), card_, [this] { state_ = State::Closed; });
}

}  // namespace platform
