#include "garage/Spoilers.h"

#include "garage/NumberedFields.h"
#include "garage/PartSwitch.h"
#include "garage/PurchaseRule.h"
#include "garage/SaveField.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace garage {

Spoilers::Spoilers()
    : shop(catalogues::kSpoilers, {.padlocksOnlyInGarage = true}, counter,
           {.preview = [this](int k) { showOnly(k); },
            // The car starts with every spoiler hidden, so the saved one is only shown.
            .showSaved = [this](int k) { if (k >= 1) show(spoiler[static_cast<std::size_t>(k - 1)]); },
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

    r.operation("Spoiler1", this, &Spoilers::Spoiler1);
    r.operation("Spoiler2", this, &Spoilers::Spoiler2);
    r.operation("Spoiler3", this, &Spoilers::Spoiler3);
    r.operation("Spoiler4", this, &Spoilers::Spoiler4);
    r.operation("Spoiler5", this, &Spoilers::Spoiler5);
    r.operation("Spoiler6", this, &Spoilers::Spoiler6);
    r.operation("Spoiler7", this, &Spoilers::Spoiler7);
    r.operation("Spoiler8", this, &Spoilers::Spoiler8);
    r.operation("Spoiler9", this, &Spoilers::Spoiler9);
    r.operation("Spoiler10", this, &Spoilers::Spoiler10);
    r.operation("Spoiler11", this, &Spoilers::Spoiler11);
    r.operation("Spoiler12", this, &Spoilers::Spoiler12);
    r.operation("Spoiler13", this, &Spoilers::Spoiler13);
    r.operation("SpoilerNO", this, &Spoilers::SpoilerNO);
    r.operation("SpoilerBuyYES", this, &Spoilers::SpoilerBuyYES);
    r.operation("SpoilerBuyNO", this, &Spoilers::SpoilerBuyNO);
    r.operation("PlakaDegis", this, &Spoilers::PlakaDegis);
    r.operation("DisableAll", this, &Spoilers::DisableAll);
}

void Spoilers::Spoiler1() { shop.choose(1); }
void Spoilers::Spoiler2() { shop.choose(2); }
void Spoilers::Spoiler3() { shop.choose(3); }
void Spoilers::Spoiler4() { shop.choose(4); }
void Spoilers::Spoiler5() { shop.choose(5); }
void Spoilers::Spoiler6() { shop.choose(6); }
void Spoilers::Spoiler7() { shop.choose(7); }
void Spoilers::Spoiler8() { shop.choose(8); }
void Spoilers::Spoiler9() { shop.choose(9); }
void Spoilers::Spoiler10() { shop.choose(10); }
void Spoilers::Spoiler11() { shop.choose(11); }
void Spoilers::Spoiler12() { shop.choose(12); }
void Spoilers::Spoiler13() { shop.choose(13); }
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
