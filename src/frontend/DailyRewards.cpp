/*
 * Pays out the four daily rewards and shows which are taken. wake restores the done marks and
 * opens locks from the stored flags, while take pays a reward, stores its flag and updates the
 * panel. The flags and the coin balance live in the preferences, so they link one visit to the
 * next.
 */
#include "frontend/DailyRewards.h"

#include <array>
#include <string_view>

#include "core/CoinFormat.h"
#include "core/PrefsKeys.h"
#include "platform/audio/SoundSource.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace frontend {
namespace {

struct Reward {
    std::string_view flagKey;
    int coins;
    std::string_view shown;  // a fixed text with a comma in both languages
};

// clang-format off
constexpr std::array<Reward, 4> kRewards = {{
    {core::keys::kDay1, 5000, "5,000"},
    {core::keys::kDay2, 10000, "10,000"},
    {core::keys::kDay3, 15000, "15,000"},
    {core::keys::kDay4, 20000, "20,000"},
}};
// clang-format on

void setShown(const platform::Ref<platform::SceneObject>& o, bool shown) {
    // An object the scene leaves unset is skipped, so a missing mark does not stop a payout.
    if (o) o->setActive(shown);
}

}  // namespace

void DailyRewards::reflect(platform::Reflection& r) {
    r.field("coinText", coinText);
    r.field("ses", ses);
    r.field("EarnedMenu", EarnedMenu);
    r.field("goldText", goldText);
    r.field("Day1Done", Day1Done);
    r.field("Day2Locked", Day2Locked);
    r.field("Day2Done", Day2Done);
    r.field("Day3Locked", Day3Locked);
    r.field("Day3Done", Day3Done);
    r.field("Day4Locked", Day4Locked);
    r.field("Day4Done", Day4Done);
    // The family runs from 1 to the table's size, so take receives 1 to 4 and day - 1 is a valid
    // index.
    r.operationFamily("Day", 1, static_cast<int>(kRewards.size()), this, &DailyRewards::take);
}

void DailyRewards::wake() {
    // Each day looks only at its own flag: taken shows its done mark and opens the next day.
    const std::array<platform::Ref<platform::SceneObject>*, 4> nextLock = {&Day2Locked, &Day3Locked, &Day4Locked,
                                                                           nullptr};
    for (int day = 1; day <= 4; ++day) {
        // With only the first flag set, day 1 gets its done mark and day 2 loses its lock, while
        // days 2 to 4 are passed over here.
        if (prefs().readInt(kRewards[static_cast<std::size_t>(day - 1)].flagKey) != 1) continue;
        setShown(doneMark(day), true);
        // Day 4 has no following day, hence the null entry.
        if (auto* lock = nextLock[static_cast<std::size_t>(day - 1)]) setShown(*lock, false);
    }
}

void DailyRewards::take(int day) {
    // The next day's lock stays until the garage is opened again.
    const Reward& reward = kRewards[static_cast<std::size_t>(day - 1)];
    if (ses) ses->play();
    setShown(doneMark(day), true);
    if (goldText) goldText->setText(std::string(reward.shown));
    setShown(EarnedMenu, true);
    // The reward is added to the balance as stored now, not to coinScore: 1200 coins and day 1
    // give 6200.
    prefs().writeInt(core::keys::kCoin, prefs().readInt(core::keys::kCoin) + reward.coins);
    prefs().writeInt(reward.flagKey, 1);
    coinScore = prefs().readInt(core::keys::kCoin);
    if (coinText) coinText->setText(core::formatCoins(coinScore));
}

platform::Ref<platform::SceneObject>& DailyRewards::doneMark(int day) {
    switch (day) {
        case 1: return Day1Done;
        case 2: return Day2Done;
        case 3: return Day3Done;
        // Stands for day 4; any other number would also land here.
        default: return Day4Done;
    }
}

}  // namespace frontend
