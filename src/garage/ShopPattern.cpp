/*
 * Runs the choose, offer and buy cycle for one catalogue. choose either saves an owned item or
 * hands it to offer, which records it as pending and swaps the item menus for the dialogue; yes
 * and no then settle the pending item and swap them back. The hooks put items on the car, while
 * ownership, selection and balance live in the prefs store.
 */
#include "garage/ShopPattern.h"

#include <utility>

#include "core/CoinFormat.h"
#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "garage/PartSwitch.h"
#include "garage/PurchaseRule.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"

namespace garage {
namespace {

// Looked up at each use; the constructor does not call it, so building a shop reads nothing from
// the store.
platform::PrefsStore& store() { return platform::Engine::current().prefs(); }

}  // namespace

// The catalogue is kept by reference too, so pass a lasting constant such as those in catalogues,
// not a temporary.
ShopPattern::ShopPattern(const ShopCatalogue& catalogue, ShopRules rules, ShopCounter& counter, ShopHooks hooks)
    : catalogue_(catalogue), rules_(rules), counter_(counter), hooks_(std::move(hooks)) {}

void ShopPattern::sceneStart() {
    applySavedSelection();
    hideOwnedPadlocks();
}

void ShopPattern::applySavedSelection() {
    const int saved = store().readInt(catalogue_.selectionKey);
    if (saved >= 0 && saved <= catalogue_.itemCount) hooks_.showSaved(saved);
}

void ShopPattern::hideOwnedPadlocks() {
    if (rules_.padlocksOnlyInGarage && platform::Engine::current().scenes().runningName() != core::names::kGarageScene)
        return;
    // Exactly 1: a flag holding anything else counts as owned when choosing but keeps its padlock.
    for (int k = 1; k <= kPadlockCount; ++k)
        if (store().readInt(catalogue_.flagKey(k)) == 1) hide(parts.padlocks[static_cast<std::size_t>(k - 1)]);
}

void ShopPattern::choose(int item) {
    play(counter_.click);
    if (!rules_.flagTestBeforePreview) hooks_.preview(item);
    // An item not owned is previewed but not saved, so the selection key keeps its old value while
    // the dialogue is open.
    if (store().readInt(catalogue_.flagKey(item)) != 0) store().writeInt(catalogue_.selectionKey, item);
    else offer(item);
    if (rules_.flagTestBeforePreview) hooks_.preview(item);
    if (hooks_.afterChoice) hooks_.afterChoice();
}

void ShopPattern::chooseDefault() {
    play(counter_.click);
    hooks_.preview(0);
    if (rules_.defaultChoiceSaves) store().writeInt(catalogue_.selectionKey, 0);
    if (hooks_.afterChoice) hooks_.afterChoice();
}

void ShopPattern::yes() {
    // The pending item stays as it was in every branch; the closed dialogue only asks again
    // after a new choice.
    const int item = parts.pending;
    if (catalogue_.isPaidItem(item)) {
        // With 12000 coins, spoiler 7 costs prices[6] = 10000, so tryBuy leaves 2000 and sets the
        // flag.
        if (tryBuy(store(), catalogue_.price(item), catalogue_.flagKey(item))) {
            hide(parts.padlocks[static_cast<std::size_t>(item - 1)]);
            setMenusShown(true);
            hide(parts.buyDialogue);
            store().writeInt(catalogue_.selectionKey, item);
            play(counter_.CashSound);
        } else {
            show(counter_.notEnough);
            play(counter_.notSound);
            hide(parts.buyDialogue);
            setMenusShown(true);
            // A shop that leaves this hook empty keeps the refused item's preview on the car.
            if (hooks_.afterTooFewCoins) hooks_.afterTooFewCoins();
        }
    }
    refreshCoins();
}

void ShopPattern::no() {
    // Back to the default, not to what was saved before the preview.
    play(counter_.noSound);
    // 0 is no paid item, so a later yes() buys nothing until a new offer.
    parts.pending = 0;
    setMenusShown(true);
    hide(parts.buyDialogue);
    hooks_.preview(0);
    // Written whatever defaultChoiceSaves says, so NO clears the selection even in a shop whose
    // take-off button keeps it.
    store().writeInt(catalogue_.selectionKey, 0);
}

void ShopPattern::refreshCoins() {
    counter_.coinScore = store().readInt(core::keys::kCoin);
    if (counter_.coinText) counter_.coinText->setText(core::formatCoins(counter_.coinScore));
}

void ShopPattern::setMenusShown(bool shown) {
    for (const auto& menu : parts.itemMenus) setShown(menu, shown);
}

void ShopPattern::offer(int item) {
    parts.pending = item;
    if (parts.priceText) parts.priceText->setText(core::formatCoins(catalogue_.price(item)));
    setMenusShown(false);
    show(parts.buyDialogue);
}

}  // namespace garage
