/*
 * Builds the daily reward panel and the main menu's advert buttons. The panel comes first and
 * starts hidden, because the free coins button needs it as the object to show. Captions that have
 * a GarageText key start in English and are registered in the shared GarageShopTexts, while
 * amounts, marks and card titles are plain strings. Both halves also give Reflow the offsets that
 * rearrange their parts on smaller screens.
 */
#include "scenes/GarageFrontDesk.h"

#include <array>
#include <string>

#include "frontend/AdsOwn.h"
#include "frontend/DailyRewards.h"
#include "frontend/LanguageTexts.h"
#include "frontend/Reklam.h"
#include "frontend/TopBannerAd.h"
#include "garage/DragUI.h"
#include "platform/ads/AdSettings.h"
#include "platform/audio/SoundSource.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Reflow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/GarageMenus.h"
#include "scenes/GarageShopMenus.h"
#include "scenes/UiParts.h"

namespace scenes {
namespace {

using glm::vec2;
using platform::Ref;
using platform::SceneObject;

using frontend::GarageText;

// Indexed by the same day counter as the operations, amounts and marks in buildRewardPanel, so the
// order must match theirs.
constexpr GarageText kDayTexts[] = {GarageText::Day1, GarageText::Day2, GarageText::Day3, GarageText::Day4};
constexpr glm::vec4 kLockShade{0.1f, 0.1f, 0.12f, 1};
constexpr glm::vec4 kDoneShade{0.1f, 0.55f, 0.2f, 1};

std::string english(GarageText name) { return std::string(frontend::text(name).english); }

// A label tied to its text key in one step. The label is returned so that the caller can still
// style it, as the titles do with bold.
platform::Text& textFor(SceneObject& parent, std::string name, GarageText caption, vec2 at, vec2 size, float fontSize,
                        GarageShopTexts& texts) {
    platform::Text& t = ui::label(parent, std::move(name), english(caption), at, size, fontSize);
    shopui::languageText(texts, caption, t);
    return t;
}

// A mark drawn over a day's button, hiding its amount; a sibling after it, so it takes the press
// instead.
Ref<SceneObject> mark(SceneObject& box, std::string name, vec2 at, glm::vec4 shade, const char* caption, bool shown) {
    // The same 420 by 420 as a day's button, so no edge of the button stays uncovered.
    SceneObject& o = ui::panel(box, std::move(name), at, {420, 420}, shade).object();
    ui::label(o, "Caption", caption, {0, 0}, {400, 120}, 64).bold = true;
    o.setActive(shown);
    return Ref<SceneObject>(o);
}

// DailyRewards sits on the shade, not on the box, and gets references to the marks, the earned
// menu, the sound and the coin text. All of them are filled in before the panel is returned.
SceneObject& buildRewardPanel(const GarageShopContext& c, GarageShopTexts& texts) {
    SceneObject& shade = ui::fill(c.canvas, "DailyReward");
    shade.add<platform::Image>().setColor({0, 0, 0, 0.6f});
    constexpr glm::vec2 kBoxSize{2100, 1100};
    ui::scrollsBelowTheBanner(shade, kBoxSize);
    SceneObject& box = ui::panel(shade, "Box", {0, 0}, kBoxSize).object();
    box.add<garage::DragUI>();
    auto& rewards = shade.add<frontend::DailyRewards>();
    textFor(box, "Title", GarageText::DailyReward, {0, -450}, {1900, 120}, 90, texts).bold = true;
    textFor(box, "Subtitle", GarageText::ComeEveryDay, {0, 420}, {1900, 100}, 56, texts);
    const std::array<const char*, 4> ops = {"Day1", "Day2", "Day3", "Day4"};
    const std::array<const char*, 4> amounts = {"5,000", "10,000", "15,000", "20,000"};
    // Pointers to the fields of DailyRewards, so that the loop below can fill them by day. The
    // first day has no lock, hence the null entry in the second table.
    std::array<Ref<SceneObject>*, 4> done = {&rewards.Day1Done, &rewards.Day2Done, &rewards.Day3Done,
                                             &rewards.Day4Done};
    std::array<Ref<SceneObject>*, 4> locked = {nullptr, &rewards.Day2Locked, &rewards.Day3Locked, &rewards.Day4Locked};
    // Where the four days do not fit across the screen they stand two by two, in a taller box.
    auto& reflow = box.add<platform::Reflow>();
    // Two days side by side reach 245 + 210 = 455 from the centre, which leaves 95 on each side of
    // a box 1100 wide.
    reflow.narrowSize = {1100, 1660};  // the close button above the title, not beside it
    reflow.page = *shade.get<platform::ScrollView>();
    const auto moveWhenNarrow = [&](SceneObject& o, vec2 by) {
        reflow.moves.push_back({*o.get<platform::RectTransform>(), by});
    };
    // The box grows by 560, so its top and foot each move 280. The subtitle follows the foot
    // exactly and stays 130 above it; the title moves only 170, which leaves room for the close
    // button over it.
    moveWhenNarrow(*box.child("Title"), {0, -170});
    moveWhenNarrow(*box.child("Subtitle"), {0, 280});
    for (int d = 0; d < 4; ++d) {
        // Wide, the centres are -735, -245, 245 and 735. Narrow, the days fill two rows from the
        // left: the third goes from (245, 0) to (-245, 245), an offset of (-490, 245).
        const vec2 at{-735.0f + 490.0f * static_cast<float>(d), 0};
        const vec2 narrowAt{d % 2 == 0 ? -245.0f : 245.0f, d < 2 ? -245.0f : 245.0f};
        auto day =
            ui::button(box, std::string("Day") + std::to_string(d + 1), amounts[d], at, {420, 420}, ui::kAccentColor);
        day.caption.fontSize = 72;
        textFor(day.object, "DayName", kDayTexts[d], {0, -150}, {400, 90}, 60, texts).bold = true;
        ui::onClick(day.object, rewards, ops[d]);
        // Until DailyRewards changes them, days two to four start covered by a lock, and the done
        // marks start hidden.
        if (locked[d]) *locked[d] = mark(box, "Day" + std::to_string(d + 1) + "Locked", at, kLockShade, "?", true);
        *done[d] = mark(box, "Day" + std::to_string(d + 1) + "Done", at, kDoneShade, "OK", false);
        // The marks are siblings of the button, not its children, so they need the same offset or
        // they would stay behind and uncover it.
        moveWhenNarrow(day.object, narrowAt - at);
        for (const Ref<SceneObject>* part : {locked[d], done[d]})
            if (part) moveWhenNarrow(**part, narrowAt - at);
    }
    SceneObject& close = ui::button(box, "CloseButton", "X", {960, -460}, {130, 130}, ui::kDangerColor).object;
    moveWhenNarrow(close, {-490, -290});
    ui::onBack(close);
    ui::onClickShow(close, shade, false);

    // A child of the shade rather than of the box, added after it: it lies over the days and
    // disappears with the whole panel.
    SceneObject& earned = ui::panel(shade, "EarnedMenu", {0, 0}, {1500, 700}).object();
    textFor(earned, "Message", GarageText::Congratulations, {0, -170}, {1400, 220}, 64, texts);
    platform::Text& gold = ui::label(earned, "GoldText", "", {0, 40}, {1000, 150}, 110);
    gold.bold = true;
    gold.setColor(ui::kAccentColor);
    SceneObject& ok = ui::button(earned, "CloseButton", "OK", {0, 230}, {360, 140}).object;
    ui::onBack(ok);
    ui::onClickShow(ok, earned, false);
    earned.setActive(false);

    auto& ses = shade.addChild("RewardSound").add<platform::SoundSource>();
    ses.clip = "cash";
    rewards.ses = ses;
    rewards.EarnedMenu = earned;
    rewards.goldText = gold;
    rewards.coinText = c.coinText;
    // The rewards' set-up runs when the panel is first opened.
    shade.setActive(false);
    return shade;
}

// The main menu must already have its Reflow, which is dereferenced here without a check.
void buildAdverts(const GarageShopContext& c, SceneObject& rewardPanel, GarageShopTexts& texts) {
    SceneObject& host = c.scene.create("GarageAdverts");
    auto& interstitial = host.add<frontend::Reklam>();
    host.add<frontend::TopBannerAd>();
    auto freeCoins = ui::button(c.mainMenu, "FreeCoinsButton", english(GarageText::FreeCoins), {1000, -470}, {480, 120},
                                ui::kAccentColor);
    ui::pin(freeCoins.object, ui::Pin::TopRight);
    // Compact, beside the coin balance, leaving the right-hand column to the menu's buttons.
    platform::Reflow& compact = *c.mainMenu.get<platform::Reflow>();
    // Adding the vertical shift of the coin balance keeps the button level with it if that shift
    // is changed.
    ui::movesWhenCompact(compact, freeCoins.object, {-500, -150 - ui::kBelowTheBanner + kCoinsCompactBy.y});
    shopui::languageText(texts, GarageText::FreeCoins, freeCoins.caption);
    // One press does two things: it opens the reward panel and calls the interstitial operation.
    ui::onClickShow(freeCoins.object, rewardPanel, true);
    ui::onClick(freeCoins.object, interstitial, "showInterstitialAd");

    auto& promotion = host.add<frontend::AdsOwn>();
    // Each name serves as both the click operation and the start of the button's object name. The
    // entry at the same index in the settings' cards gives the title, so there must be at least
    // three cards.
    const std::array<const char*, 3> ops = {"AdsMoto", "AdsItfaiye", "AdsPark"};
    const auto& cards = platform::AdSettings::current(platform::Engine::current()).cards;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        auto b = ui::button(c.mainMenu, std::string(ops[i]) + "Button", cards[i].title,
                            {-1080, -150 + 150 * static_cast<float>(i)}, {360, 120}, {0.35f, 0.2f, 0.55f, 1});
        b.caption.fontSize = 40;
        ui::pin(b.object, ui::Pin::Left);
        ui::onClick(b.object, promotion, ops[i]);
        // Compact, in a row under the title.
        const float f = static_cast<float>(i);
        // The offset cancels the column's step of 150, so all three end at the same height: -150 +
        // 205 = 55. Sideways they stand 375 apart, which leaves 15 between buttons 360 wide.
        ui::movesWhenCompact(compact, b.object, {375 * f, 205 - 150 * f});
    }
}

}  // namespace

// The context's canvas, main menu, coin text and scene must exist before this call, as both
// builders use them directly.
void buildGarageFrontDesk(const GarageShopContext& c, GarageShopTexts& texts) {
    SceneObject& rewards = buildRewardPanel(c, texts);
    buildAdverts(c, rewards, texts);
}

}  // namespace scenes
