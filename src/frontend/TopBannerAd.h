#pragma once
#include <memory>

#include "platform/scene/Script.h"

namespace platform {
class BannerView;
}

namespace frontend {

// The banner at the top of the screen: created and loaded when its object wakes, shown on its
// own once loaded.
class TopBannerAd final : public platform::Script {
public:
    TopBannerAd();
    ~TopBannerAd() override;
    std::string_view className() const override { return "BannerAdsNew"; }
    void reflect(platform::Reflection& r) override;

    void hideAd();
    void ShowAd();
    void DestroyAd();  // hides, then releases it; hideAd and ShowAd do nothing afterwards

    const platform::BannerView* banner() const { return bannerView.get(); }

protected:
    void wake() override;

private:
    std::unique_ptr<platform::BannerView> bannerView;  // kept after DestroyAd
};

}  // namespace frontend
