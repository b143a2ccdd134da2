/*
 * Connects the spoiler objects to a ShopPattern and sells the plate change beside it. The numbered
 * operations go to the pattern, which calls back through the hooks to show or hide spoilers, while
 * PlakaDegis skips the buy dialogue and calls tryBuy directly. Both use the same counter for
 * sounds, the not-enough panel and the balance.
 */
#include "garage/Spoilers.h"

#include "garage/CarTextField.h"
#include "garage/NumberedFields.h"
#include "garage/PartSwitch.h"
#include "garage/PurchaseRule.h"
#include "platform/audio/SoundSource.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace garage {

// counter is declared before shop, so it exists when the pattern takes its reference. The hooks
// capture this and act on the object built here.
Spoilers::Spoilers()
    : shop(catalogues::kSpoilers, {.padlocksOnlyInGarage = true}, counter,
           {.preview = [this](int k) { showOnly(k); },
            // The car starts with every spoiler hidden, so the saved one is only shown.
            .showSaved =
                [this](int k) {
                    // Item 0 has no object to show; a saved 4 shows spoiler[3].
                    if (k >= 1) show(spoiler[static_cast<std::size_t>(k - 1)]);
                },
            .afterChoice = {},
            .afterTooFewCoins = {}}) {}

void Spoilers::reflect(platform::Reflection& r) {
    r.field("click", counter.click);
    reflectNumbered(r, "spoiler", spoiler);
    r.field("SpoilerMenu", shop.parts.itemMenus[0]);
    r.field("DoYouWantSpoiler", shop.parts.buyDialogue);
    reflectNumbered(r, "SpoilerLocked", shop.parts.padlocks);
    reflectDialogueFields(r, counter, shop);
    r.field("saveScript", saveScript);

    r.operationFamily("Spoiler", 1, catalogues::kSpoilers.itemCount, this, &Spoilers::choose);
    r.operation("SpoilerNO", this, &Spoilers::SpoilerNO);
    r.operation("SpoilerBuyYES", this, &Spoilers::SpoilerBuyYES);
    r.operation("SpoilerBuyNO", this, &Spoilers::SpoilerBuyNO);
    r.operation("PlakaDegis", this, &Spoilers::PlakaDegis);
    r.operation("DisableAll", this, &Spoilers::DisableAll);
}

void Spoilers::choose(int item) { shop.choose(item); }
void Spoilers::SpoilerNO() { shop.chooseDefault(); }
void Spoilers::SpoilerBuyYES() { shop.yes(); }
void Spoilers::SpoilerBuyNO() { shop.no(); }

void Spoilers::PlakaDegis() {
    if (tryBuy(prefs(), kPlateChangePrice)) {
        play(counter.click);
        if (saveScript) saveScript->SaveThis();
    } else {
        show(counter.notEnough);
        play(counter.notSound);
    }
    // tryBuy works on the store alone, so coinScore and the coin text are brought up to date here
    // after either branch.
    shop.refreshCoins();
}

void Spoilers::DisableAll() {
    for (const auto& part : spoiler) hide(part);
}

void Spoilers::showOnly(int item) {
    DisableAll();
    if (item >= 1) show(spoiler[static_cast<std::size_t>(item - 1)]);
}

}  // namespace garage
