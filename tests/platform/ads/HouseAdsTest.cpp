/*
 * Runs the house adverts in a small scene holding an interstitial and a banner, with settings that
 * delay or fail their loads. Settings must be put on the engine before the scene opens, because
 * the loads start with it. The tests then step frames past the delay and compare each advert's
 * state with the view objects found in the scene. The last two tests need no loaded advert: one
 * reads a settings file, the other records which links the promotion buttons open.
 */
#include <filesystem>
#include <fstream>

#include "frontend/AdsOwn.h"
#include "frontend/Reklam.h"
#include "frontend/TopBannerAd.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class HouseAds : public testsupport::EngineFixture {
protected:
    // Both pointers are set by open() and belong to the scene it loads, so they must not be used
    // before it.
    frontend::Reklam* interstitial = nullptr;
    frontend::TopBannerAd* banner = nullptr;

    void SetUp() override {
        AdSettings settings;
        // Half a second is 30 frames at 60 a second: one frame leaves an advert loading, and the
        // 40 the tests step take it past the delay.
        settings.loadDelaySeconds = 0.5f;
        AdSettings::setCurrent(engine, settings);
    }

    Scene& open() {
        return load([&](Scene& s) {
            SceneObject& o = s.create("Adverts");
            interstitial = &o.add<frontend::Reklam>();
            banner = &o.add<frontend::TopBannerAd>();
        });
    }
    // False both for a view that does not exist and for one that is only inactive. A test that
    // needs the view gone has to ask findAny itself.
    bool bannerDrawn(Scene& s) const {
        SceneObject* view = s.findAny("HouseAdBanner");
        return view && view->activeInHierarchy();
    }
};

TEST_F(HouseAds, TheInterstitialLoadsOnceAndShowsAtMostOnce) {
    Scene& s = open();
    frames(1);
    ASSERT_NE(interstitial->advert(), nullptr);
    EXPECT_EQ(interstitial->advert()->state(), InterstitialAd::State::Loading);
    interstitial->showInterstitialAd();  // too early: nothing, and not remembered
    frames(40);
    EXPECT_EQ(interstitial->advert()->state(), InterstitialAd::State::Loaded);
    EXPECT_EQ(s.findAny("HouseAdInterstitial"), nullptr);
    interstitial->showInterstitialAd();
    EXPECT_EQ(interstitial->advert()->state(), InterstitialAd::State::Shown);
    EXPECT_TRUE(s.findAny("HouseAdInterstitial")->activeInHierarchy());
    interstitial->showInterstitialAd();
    EXPECT_EQ(s.system<HouseAdNetwork>().pendingLoads(), 0u) << "a second show requests no new advert";
}

TEST_F(HouseAds, TheBannerShowsOnceLoadedHidesShowsAndIsDestroyed) {
    Scene& s = open();
    EXPECT_EQ(banner->banner()->state(), BannerView::State::Loading) << "loaded when its object wakes";
    EXPECT_EQ(banner->banner()->position(), AdPosition::Top);
    frames(40);
    EXPECT_EQ(banner->banner()->state(), BannerView::State::Visible);
    EXPECT_TRUE(bannerDrawn(s));
    banner->hideAd();
    EXPECT_EQ(banner->banner()->state(), BannerView::State::Hidden);
    EXPECT_FALSE(bannerDrawn(s));
    banner->ShowAd();
    EXPECT_TRUE(bannerDrawn(s));
    banner->DestroyAd();
    // The view object is looked for only after a frame has passed since the destroy call.
    frames(1);
    EXPECT_EQ(banner->banner()->state(), BannerView::State::Destroyed);
    EXPECT_EQ(s.findAny("HouseAdBanner"), nullptr);
    // Destroyed is final: showing the banner again neither revives it nor starts a new load.
    banner->ShowAd();
    EXPECT_EQ(banner->banner()->state(), BannerView::State::Destroyed);
}

TEST_F(HouseAds, FailedLoadsShowNothing) {
    AdSettings failing;
    failing.failLoads = true;
    failing.loadDelaySeconds = 0.1f;
    // Replaces the settings from SetUp, which works only because the scene is not open yet. The
    // 0.1 s delay is about 6 frames, so 30 are ample for both loads to fail.
    AdSettings::setCurrent(engine, failing);
    Scene& s = open();
    frames(30);
    EXPECT_EQ(interstitial->advert()->state(), InterstitialAd::State::Failed);
    EXPECT_EQ(banner->banner()->state(), BannerView::State::Failed);
    interstitial->showInterstitialAd();
    banner->ShowAd();
    EXPECT_EQ(s.findAny("HouseAdInterstitial"), nullptr);
    EXPECT_EQ(s.findAny("HouseAdBanner"), nullptr);
}

TEST_F(HouseAds, SettingsFileOverridesDefaultsAndRefusesNonWebLinks) {
    const auto file = std::filesystem::temp_directory_path() / "devriye-ads-test.conf";
    // Cards are numbered from one in the file and from zero in the settings, so card2_link sets
    // cards[1].
    std::ofstream(file) << "# house adverts\ninterstitial_unit = promo-full\ncard2_link = https://example.org/fire\n"
                           "card3_link = file:///etc/passwd\nfail_loads = 1\n";
    const AdSettings s = AdSettings::load(file);
    std::filesystem::remove(file);
    EXPECT_EQ(s.interstitialUnitId, "promo-full");
    // A key the file leaves out keeps its default.
    EXPECT_EQ(s.bannerUnitId, AdSettings().bannerUnitId);
    EXPECT_EQ(s.cards[1].storeLink, "https://example.org/fire");
    // The refused file: link leaves that card's default in place, and reading goes on, as the
    // fail_loads line after it still counts.
    EXPECT_EQ(s.cards[2].storeLink, AdSettings().cards[2].storeLink);
    EXPECT_TRUE(s.failLoads);
}

TEST_F(HouseAds, CrossPromotionButtonsOpenTheThreeStoreLinks) {
    auto* own =
        load([](Scene& s) { s.create("Promo").add<frontend::AdsOwn>(); }).findAny("Promo")->get<frontend::AdsOwn>();
    own->AdsMoto();
    own->AdsItfaiye();
    own->AdsPark();
    const auto& cards = AdSettings::current(engine).cards;
    // The links must come out in the order of the clicks, each button tied to its own card index.
    EXPECT_EQ(engine.system().takeOpenedLinks(),
              (std::vector<std::string>{cards[0].storeLink, cards[1].storeLink, cards[2].storeLink}));
}

}  // namespace
