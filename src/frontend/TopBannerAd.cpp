/*
 * Creates the banner and requests its advert on waking, then passes the hide, show and destroy
 * operations on to it. Before waking there is no banner, and the three do nothing.
 */
#include "frontend/TopBannerAd.h"

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

TopBannerAd::TopBannerAd() = default;
// Defined here, where BannerView is complete, as the unique_ptr needs for deleting it.
TopBannerAd::~TopBannerAd() = default;

void TopBannerAd::reflect(platform::Reflection& r) {
    r.operation("hideAd", this, &TopBannerAd::hideAd);
    r.operation("ShowAd", this, &TopBannerAd::ShowAd);
    r.operation("DestroyAd", this, &TopBannerAd::DestroyAd);
}

void TopBannerAd::wake() {
    bannerView = std::make_unique<platform::BannerView>(scene(), platform::AdSettings::current(engine()).bannerUnitId,
                                                        platform::AdSize::Banner, platform::AdPosition::Top);
    const platform::AdRequest request = platform::AdRequest::Builder().build();
    bannerView->loadAd(request);
}

void TopBannerAd::hideAd() {
    if (bannerView) bannerView->hide();
}

void TopBannerAd::ShowAd() {
    if (bannerView) bannerView->show();
}

void TopBannerAd::DestroyAd() {
    // The pointer stays set, so the null tests in hideAd and ShowAd still pass afterwards.
    if (bannerView) bannerView->destroy();
}

}  // namespace frontend
