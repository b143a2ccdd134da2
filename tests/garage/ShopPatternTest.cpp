/*
 * Tests buying in two layers: first the bare purchase rule against a small table of balances, then
 * whole shop scripts driven by operation name. The scene tests loop over one table of shops, so
 * the same scenario must hold for each row despite the different member names. In each pass open()
 * resets and seeds the store, loads a scene around a new script and returns a probe; the test then
 * calls choose, yes or no and compares the store, panels, sounds and pending item.
 */
#include <functional>
#include <string>

#include "core/CoinFormat.h"
#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "garage/LightColors.h"
#include "garage/PurchaseRule.h"
#include "garage/ShopCatalogue.h"
#include "garage/ShopFixture.h"
#include "garage/Spoilers.h"
#include "garage/Stickers.h"
#include "garage/WheelsSec.h"
#include "garage/ZarvoColor.h"

using namespace platform;
using garagetest::ScriptProbe;

namespace {

// The boundary rows are the point: an equal balance buys, one coin short does not.
struct RuleCase {
    int balance;
    int price;
    bool bought;
    int balanceAfter;
};
// Bought rows end at balance minus price, 30001 - 30000 = 1; refused rows keep their balance, so
// 4999 stays 4999.
constexpr RuleCase kRuleCases[] = {
    {5000, 5000, true, 0}, {4999, 5000, false, 4999}, {0, 500, false, 0}, {30001, 30000, true, 1}};

TEST(PurchaseRule, BuysOnlyWhenTheBalanceCoversThePrice) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(testing::Message() << c.balance << " vs " << c.price);
        PrefsStore prefs;
        prefs.writeInt("coin", c.balance);
        EXPECT_EQ(garage::tryBuy(prefs, c.price, "ColorN3"), c.bought);
        EXPECT_EQ(prefs.readInt("coin"), c.balanceAfter);
        // Looks for the key itself instead of its value: a refused purchase must not leave even a
        // zero behind.
        EXPECT_EQ(prefs.find("ColorN3") != nullptr, c.bought);
    }
}

// One row per garage shop: the script, one paid item and the names its scene wires.
struct Shop {
    const char* name;
    // Lets rows with different script classes share one table. The first two rows add the same
    // class and are told apart by their catalogue and member names.
    std::function<Script&(SceneObject&)> add;
    const garage::ShopCatalogue& catalogue;
    // Number of the paid item, from which the flag key, price and padlock name are derived; the
    // same number is expected in the pending field and the saved selection. No row uses 2, because
    // the NO test needs that item as a different, already saved choice.
    int item;
    const char* choose;
    const char* chooseDefault;
    const char* yes;
    const char* no;
    const char* menu;
    const char* dialogue;
    // Joined with an item number by padlock(): "ColorLocked" and 3 give the field ColorLocked3.
    const char* padlockPrefix;
    const char* pending;
    const char* cashSound;
};

template <class T>
Script& adder(SceneObject& o) {
    return o.add<T>();
}

// clang-format off
const Shop kShops[] = {
    {"paint", adder<garage::ZarvoColor>, garage::catalogues::kPaint, 3, "RenkDegisBlue", "RenkDegisRed", "BuyYES",
     "BuyNO", "ColorsMenu", "DoYouWant", "ColorLocked", "bu", "CashSound"},
    {"tint", adder<garage::ZarvoColor>, garage::catalogues::kWindowTint, 4, "CamDegis5", "CamDegis", "WindowBuyYES",
     "WindowBuyNO", "WindowMenu", "DoYouWantWindow", "WindowLocked", "bu2", "CashSound"},
    {"spoilers", adder<garage::Spoilers>, garage::catalogues::kSpoilers, 7, "Spoiler7", "SpoilerNO", "SpoilerBuyYES",
     "SpoilerBuyNO", "SpoilerMenu", "DoYouWantSpoiler", "SpoilerLocked", "bu2", "CashSound"},
    {"rims", adder<garage::WheelsSec>, garage::catalogues::kWheels, 13, "Wheel13", "WheelNO", "WheelBuyYES",
     "WheelBuyNO", "WheelMenu", "DoYouWantWheel", "WheelLocked", "bu2", "CashSound"},
    {"stickers", adder<garage::Stickers>, garage::catalogues::kStickers, 11, "Wheel11", "StickerNO", "WheelBuyYES",
     "WheelBuyNO", "WheelMenu", "DoYouWantWheel", "WheelLocked", "bu2", "CashSound"},
    {"light colours", adder<garage::LightColors>, garage::catalogues::kLightColors, 4, "Spoiler4", "LightColorsNO",
     "SpoilerBuyYES", "SpoilerBuyNO", "SpoilerMenu", "DoYouWantSpoiler", "SpoilerLocked", "bu2", "CashSound"},
};
// clang-format on

// Builds the garage with one shop script on it, every reference wired, after `before` has
// written the store. The dialogue starts hidden, as the real garage builds it.
class ShopPatternTest : public testsupport::EngineFixture {
protected:
    // Both are set anew by open() for each row; the scene-building lambda reaches them through its
    // captured this.
    const Shop* shop = nullptr;
    Script* script = nullptr;

    // The order matters: the store is cleared so the previous shop's purchases cannot leak in,
    // then seeded, and only then is the scene loaded, since the script's start already reads the
    // ownership flags to set its padlocks.
    ScriptProbe open(const Shop& s, const std::function<void(PrefsStore&)>& before = {}) {
        shop = &s;
        engine.prefs().clear();
        if (before) before(engine.prefs());
        load(
            [this](Scene& scene) {
                SceneObject& o = scene.create("Shop");
                script = &shop->add(o);
                garagetest::wireEveryReference(*script, o);
                ScriptProbe(*script).object(shop->dialogue).setActive(false);
                // Hidden at the start so that finding it shown later proves the shop raised it.
                ScriptProbe(*script).object("notEnough").setActive(false);
            },
            std::string(core::names::kGarageScene));
        frames(1);
        return ScriptProbe(*script);
    }
    std::string padlock(const Shop& s, int k) const { return s.padlockPrefix + std::to_string(k); }
    std::string flag(const Shop& s) const { return s.catalogue.flagKey(s.item); }
    int price(const Shop& s) const { return s.catalogue.price(s.item); }
};

TEST_F(ShopPatternTest, ABalanceOfExactlyThePriceBuysAndLeavesNothing) {
    for (const Shop& s : kShops) {
        SCOPED_TRACE(s.name);
        ScriptProbe p = open(s, [&](PrefsStore& prefs) { prefs.writeInt("coin", price(s)); });
        p.call(s.choose);
        EXPECT_TRUE(p.shown(s.dialogue));
        EXPECT_FALSE(p.shown(s.menu));
        EXPECT_EQ(p.intField(s.pending), s.item);
        EXPECT_EQ(engine.prefs().find(s.catalogue.selectionKey), nullptr) << "a preview is not saved";

        p.call(s.yes);
        EXPECT_EQ(engine.prefs().readInt("coin"), 0);
        EXPECT_EQ(engine.prefs().readInt(flag(s)), 1);
        EXPECT_EQ(engine.prefs().readInt(s.catalogue.selectionKey), s.item);
        EXPECT_FALSE(p.shown(padlock(s, s.item)));
        EXPECT_TRUE(p.shown(s.menu));
        EXPECT_FALSE(p.shown(s.dialogue));
        EXPECT_FALSE(p.shown("notEnough"));
        EXPECT_TRUE(p.component<SoundSource>(s.cashSound).isPlaying());
        EXPECT_EQ(p.component<Text>("coinText").text(), "0");
        EXPECT_EQ(p.intField(s.pending), s.item) << "YES leaves the pending item as it was";
    }
}

TEST_F(ShopPatternTest, OneCoinShortShowsTheNotEnoughPanelAndWritesNothing) {
    for (const Shop& s : kShops) {
        SCOPED_TRACE(s.name);
        const int balance = price(s) - 1;
        ScriptProbe p = open(s, [&](PrefsStore& prefs) { prefs.writeInt("coin", balance); });
        p.call(s.choose);
        p.call(s.yes);
        EXPECT_TRUE(p.shown("notEnough"));
        EXPECT_TRUE(p.component<SoundSource>("notSound").isPlaying());
        EXPECT_FALSE(p.component<SoundSource>(s.cashSound).isPlaying());
        EXPECT_EQ(engine.prefs().readInt("coin"), balance);
        EXPECT_EQ(engine.prefs().find(flag(s)), nullptr);
        EXPECT_EQ(engine.prefs().find(s.catalogue.selectionKey), nullptr);
        EXPECT_TRUE(p.shown(padlock(s, s.item)));
        EXPECT_TRUE(p.shown(s.menu));
        EXPECT_FALSE(p.shown(s.dialogue));
        // The expected text goes through formatCoins because the balance differs per shop; the
        // grouping itself is pinned by the literal 1,234,567 in a later test.
        EXPECT_EQ(p.component<Text>("coinText").text(), core::formatCoins(balance));
    }
}

TEST_F(ShopPatternTest, ChoosingAnOwnedItemSavesAtOnceWithoutADialogue) {
    for (const Shop& s : kShops) {
        SCOPED_TRACE(s.name);
        ScriptProbe p = open(s, [&](PrefsStore& prefs) {
            // Coins are on hand so that an unchanged 100000 at the end shows the owned item was
            // not charged again.
            prefs.writeInt("coin", 100000);
            prefs.writeInt(flag(s), 1);
        });
        EXPECT_FALSE(p.shown(padlock(s, s.item))) << "the scene start opens the padlock of a bought item";
        p.call(s.choose);
        EXPECT_EQ(engine.prefs().readInt(s.catalogue.selectionKey), s.item);
        EXPECT_FALSE(p.shown(s.dialogue));
        EXPECT_TRUE(p.shown(s.menu));
        EXPECT_EQ(p.intField(s.pending), 0);
        EXPECT_EQ(engine.prefs().readInt("coin"), 100000);
    }
}

TEST_F(ShopPatternTest, NoFallsBackToTheDefaultNotToWhatWasSaved) {
    for (const Shop& s : kShops) {
        SCOPED_TRACE(s.name);
        ScriptProbe p = open(s, [&](PrefsStore& prefs) {
            prefs.writeInt("coin", 100000);
            // Item 2 is owned and saved first, which makes the two outcomes distinguishable:
            // restoring the old choice would read 2, falling back to the default reads 0.
            prefs.writeInt(s.catalogue.flagKey(2), 1);
            prefs.writeInt(s.catalogue.selectionKey, 2);
        });
        p.call(s.choose);
        p.call(s.no);
        EXPECT_EQ(engine.prefs().readInt(s.catalogue.selectionKey), 0);
        EXPECT_EQ(p.intField(s.pending), 0);
        EXPECT_TRUE(p.shown(s.menu));
        EXPECT_FALSE(p.shown(s.dialogue));
        EXPECT_EQ(engine.prefs().readInt("coin"), 100000);
        // A second answer after NO: were the item still pending, this YES would try to buy it.
        p.call(s.yes);
        EXPECT_EQ(engine.prefs().readInt("coin"), 100000) << "NO cleared the pending item";
    }
}

TEST_F(ShopPatternTest, YesWithNothingPendingOnlyRefreshesTheBalance) {
    for (const Shop& s : kShops) {
        SCOPED_TRACE(s.name);
        ScriptProbe p = open(s, [&](PrefsStore& prefs) { prefs.writeInt("coin", 1234567); });
        // No choose comes first, so nothing is pending and YES must skip the purchase while still
        // bringing coinScore and coinText up to date from the store.
        p.call(s.yes);
        EXPECT_EQ(p.component<Text>("coinText").text(), "1,234,567");
        EXPECT_EQ(p.intField("coinScore"), 1234567);
        EXPECT_EQ(engine.prefs().readInt("coin"), 1234567);
        EXPECT_EQ(engine.prefs().find(s.catalogue.selectionKey), nullptr);
        EXPECT_FALSE(p.shown("notEnough"));
    }
}

TEST_F(ShopPatternTest, AFlagOtherThanZeroOrOneCountsAsOwnedButKeepsItsPadlock) {
    for (const Shop& s : kShops) {
        SCOPED_TRACE(s.name);
        // Ownership and padlock read the flag differently: with 2 stored the item is chosen
        // without a dialogue, yet its padlock, which a stored 1 opens at the scene start, stays
        // shown.
        ScriptProbe p = open(s, [&](PrefsStore& prefs) { prefs.writeInt(flag(s), 2); });
        EXPECT_TRUE(p.shown(padlock(s, s.item)));
        p.call(s.choose);
        EXPECT_EQ(engine.prefs().readInt(s.catalogue.selectionKey), s.item);
        EXPECT_FALSE(p.shown(s.dialogue));
    }
}

TEST_F(ShopPatternTest, TheDefaultIsFreeAndNeedsNoDialogue) {
    for (const Shop& s : kShops) {
        SCOPED_TRACE(s.name);
        ScriptProbe p = open(s, [&](PrefsStore& prefs) { prefs.writeInt("coin", 0); });
        p.call(s.chooseDefault);
        EXPECT_FALSE(p.shown(s.dialogue));
        EXPECT_EQ(engine.prefs().readInt("coin"), 0);
        // The checks above would also pass if the call did nothing; the click sound shows that it
        // reached the shop.
        EXPECT_TRUE(p.component<SoundSource>("click").isPlaying());
    }
}

}  // namespace
