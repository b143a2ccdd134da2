/*
 * Creates one banner at the top of the screen when the script wakes and requests its advert
 * straight away. The three scene operations then act on that same view.
 */
#include "frontend/BannerAdsNew.h"

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

// Defaulted here, where BannerView.h is included, because destroying an owned view needs its
// complete type.
BannerAdsNew::BannerAdsNew() = default;
BannerAdsNew::~BannerAdsNew() = default;

void BannerAdsNew::reflect(platform::Reflection& r) {
    r.operation("hideAd", this, &BannerAdsNew::hideAd);
    r.operation("ShowAd", this, &BannerAdsNew::ShowAd);
    r.operation("DestroyAd", this, &BannerAdsNew::DestroyAd);
}

void BannerAdsNew::wake() {
    bannerView = std::make_unique<platform::BannerView>(scene(), platform::AdSettings::current(engine()).bannerUnitId,
                                                        platform::AdSize::Banner, platform::AdPosition::Top);
    const platform::AdRequest request = platform::AdRequest::Builder().build();
    bannerView->loadAd(request);
}

void BannerAdsNew::hideAd() {
    // The view exists only from wake on, so an operation called earlier does nothing.
    if (bannerView) bannerView->hide();
}

void BannerAdsNew::ShowAd() {
    if (bannerView) bannerView->show();
}

void BannerAdsNew::DestroyAd() {
    if (bannerView) bannerView->destroy();
}

}  // namespace frontend
