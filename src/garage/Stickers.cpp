/*
 * Connects the sticker sets to a ShopPattern. The shop operations forward to the pattern, and its
 * preview and saved-item hooks both end in showOnly, which hides every set before showing one. The
 * constructor's rules test the owned flag before the preview and keep the saved set on a take-off.
 */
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

    r.operationFamily("Wheel", 1, catalogues::kStickers.itemCount, this, &Stickers::choose);
    r.operation("StickerNO", this, &Stickers::StickerNO);
    r.operation("WheelBuyYES", this, &Stickers::WheelBuyYES);
    r.operation("WheelBuyNO", this, &Stickers::WheelBuyNO);
    r.operation("DisableAll", this, &Stickers::DisableAll);
}

void Stickers::choose(int item) { shop.choose(item); }
void Stickers::StickerNO() { shop.chooseDefault(); }
void Stickers::WheelBuyYES() { shop.yes(); }
// Unlike StickerNO, this saves 0, so the earlier saved set does not return at the next start.
void Stickers::WheelBuyNO() { shop.no(); }

void Stickers::DisableAll() {
    for (const auto& set : stickerSets) hide(set);
}

void Stickers::showOnly(int item) {
    DisableAll();
    // Item 0 has no object, so set 1 sits at index 0; the rim shop instead gives slot 0 to its
    // default set.
    if (item >= 1) show(stickerSets[static_cast<std::size_t>(item - 1)]);
}

}  // namespace garage
