#include "garage/Stickers.h"

#include "garage/NumberedFields.h"
#include "garage/PartSwitch.h"
#include "platform/audio/SoundSource.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace garage {

Stickers::Stickers()
    : shop(catalogues::kStickers,
           {.flagTestBeforePreview = true, .defaultChoiceSaves = false, .padlocksOnlyInGarage = true}, counter,
           {.preview = [this](int k) { showOnly(k); },
            .showSaved = [this](int k) { showOnly(k); },
            .afterChoice = {},
            .afterTooFewCoins = {}}) {}

void Stickers::reflect(platform::Reflection& r) {
    r.field("click", counter.click);
    reflectWheelsFamily(r, stickerSets);
    r.field("WheelMenu", shop.parts.itemMenus[0]);
    r.field("DoYouWantWheel", shop.parts.buyDialogue);
    reflectNumbered(r, "WheelLocked", shop.parts.padlocks);
    reflectDialogueFields(r, counter, shop);

    r.operation("Wheel1", this, &Stickers::Wheel1);
    r.operation("Wheel2", this, &Stickers::Wheel2);
    r.operation("Wheel3", this, &Stickers::Wheel3);
    r.operation("Wheel4", this, &Stickers::Wheel4);
    r.operation("Wheel5", this, &Stickers::Wheel5);
    r.operation("Wheel6", this, &Stickers::Wheel6);
    r.operation("Wheel7", this, &Stickers::Wheel7);
    r.operation("Wheel8", this, &Stickers::Wheel8);
    r.operation("Wheel9", this, &Stickers::Wheel9);
    r.operation("Wheel10", this, &Stickers::Wheel10);
    r.operation("Wheel11", this, &Stickers::Wheel11);
    r.operation("Wheel12", this, &Stickers::Wheel12);
    r.operation("Wheel13", this, &Stickers::Wheel13);
    r.operation("StickerNO", this, &Stickers::StickerNO);
    r.operation("WheelBuyYES", this, &Stickers::WheelBuyYES);
    r.operation("WheelBuyNO", this, &Stickers::WheelBuyNO);
    r.operation("DisableAll", this, &Stickers::DisableAll);
}

void Stickers::Wheel1() { shop.choose(1); }
void Stickers::Wheel2() { shop.choose(2); }
void Stickers::Wheel3() { shop.choose(3); }
void Stickers::Wheel4() { shop.choose(4); }
void Stickers::Wheel5() { shop.choose(5); }
void Stickers::Wheel6() { shop.choose(6); }
void Stickers::Wheel7() { shop.choose(7); }
void Stickers::Wheel8() { shop.choose(8); }
void Stickers::Wheel9() { shop.choose(9); }
void Stickers::Wheel10() { shop.choose(10); }
void Stickers::Wheel11() { shop.choose(11); }
void Stickers::Wheel12() { shop.choose(12); }
void Stickers::Wheel13() { shop.choose(13); }
void Stickers::StickerNO() { shop.chooseDefault(); }
void Stickers::WheelBuyYES() { shop.yes(); }
void Stickers::WheelBuyNO() { shop.no(); }

void Stickers::DisableAll() {
    for (const auto& set : stickerSets) hide(set);
}

void Stickers::showOnly(int item) {
    DisableAll();
    if (item >= 1) show(stickerSets[static_cast<std::size_t>(item - 1)]);
}

}  // namespace garage
