/*
 * Creates and requests a full-screen advert at start, then shows it on demand if it has loaded by
 * then.
 */
#include "frontend/Reklam.h"

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

Reklam::Reklam() = default;
// Defined here because the unique_ptr needs the complete InterstitialAd to delete it, and the
// header only declares that class.
Reklam::~Reklam() = default;

void Reklam::reflect(platform::Reflection& r) { r.operation("showInterstitialAd", this, &Reklam::showInterstitialAd); }

void Reklam::start() {
    interstitial =
        std::make_unique<platform::InterstitialAd>(scene(), platform::AdSettings::current(engine()).interstitialUnitId);
    const platform::AdRequest request = platform::AdRequest::Builder().build();
    interstitial->loadAd(request);
}

void Reklam::showInterstitialAd() {
    if (interstitial && interstitial->isLoaded()) interstitial->show();
}

}  // namespace frontend
