/*
 * Runs two shops, paint and window tint, from one script and passes the garage's view buttons on
 * to garageView. Each shop is a ShopPattern with its own catalogue, menus, dialogue and pending
 * item, while both share one counter for sounds, the not-enough panel and the balance. The
 * patterns colour the car through their hooks, which set the araba or Cam material. When a
 * purchase fails for lack of coins, sceneStartStep puts the saved looks back.
 */
#include "garage/ZarvoColor.h"

#include <glm/glm.hpp>

#include "garage/LookColors.h"
#include "garage/NumberedFields.h"
#include "garage/PartSwitch.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace garage {
namespace {

// An unset material is skipped, so choosing and buying still work when there is nothing to colour.
void setColor(const platform::Ref<platform::Material>& material, glm::vec4 color) {
    if (material) material->setColor(color);
}

}  // namespace

// Paint has two colours per item, onChoosing for a preview and atSceneStart for the saved item, so
// the two may differ; tint uses one table for both. The index is the item number itself with the
// free default at 0, so each table needs entries 0 to 13. The empty rules keep the defaults:
// preview before the flag test, item 0 saved when chosen, padlocks checked in any scene.
ZarvoColor::ZarvoColor()
    : paint(catalogues::kPaint, {}, counter,
            {.preview = [this](int k) { setColor(araba, kPaintColors[static_cast<std::size_t>(k)].onChoosing); },
             .showSaved = [this](int k) { setColor(araba, kPaintColors[static_cast<std::size_t>(k)].atSceneStart); },
             .afterChoice = {},
             .afterTooFewCoins = [this] { sceneStartStep(); }}),
      tint(catalogues::kWindowTint, {}, counter,
           {.preview = [this](int k) { setColor(Cam, kTintColors[static_cast<std::size_t>(k)]); },
            .showSaved = [this](int k) { setColor(Cam, kTintColors[static_cast<std::size_t>(k)]); },
            .afterChoice = {},
            .afterTooFewCoins = [this] { sceneStartStep(); }}) {}

void ZarvoColor::reflect(platform::Reflection& r) {
    r.field("hareket", garageView.hareket);
    r.field("targetHareket", garageView.targetHareket);
    r.field("click", counter.click);
    r.field("araba", araba);
    r.field("Cam", Cam);
    r.field("ok", garageView.ok);
    r.field("genelOk", garageView.genelOk);
    r.field("targetNew", garageView.targetNew);
    r.field("targetNew2", garageView.targetNew2);
    r.field("camera", garageView.camera);
    r.field("git", garageView.git);
    r.field("burayaBak", garageView.burayaBak);
    r.field("burayaBakDef", garageView.burayaBakDef);
    r.field("windowAnim", garageView.windowAnim);
    r.field("colorAnim", garageView.colorAnim);
    r.field("spoilerAnim", garageView.spoilerAnim);
    r.field("wheelAnim", garageView.wheelAnim);
    // Played by NO in either dialogue and also by GarageHareket.
    r.field("click2", counter.noSound);
    r.field("CashSound", counter.CashSound);
    r.field("carAnimator", garageView.carAnimator);
    r.field("WindowMenu", tint.parts.itemMenus[0]);
    r.field("DoYouWantWindow", tint.parts.buyDialogue);
    reflectNumbered(r, "WindowLocked", tint.parts.padlocks);
    // The two pending items have nearly the same name: bu2 belongs to the tint, bu to the paint.
    r.field("bu2", tint.parts.pending);
    r.field("windowPrice", tint.parts.priceText);
    r.field("notEnough", counter.notEnough);
    r.field("notSound", counter.notSound);
    r.field("coinScore", counter.coinScore);
    r.field("coinText", counter.coinText);
    r.field("ColorsMenu", paint.parts.itemMenus[0]);
    // Paint fills both menu slots; tint sets only the first, and its unset second slot is skipped
    // when menus are shown or hidden.
    r.field("ColorsMenu2", paint.parts.itemMenus[1]);
    r.field("DoYouWant", paint.parts.buyDialogue);
    reflectNumbered(r, "ColorLocked", paint.parts.padlocks);
    r.field("bu", paint.parts.pending);
    r.field("colorPrice", paint.parts.priceText);

    r.operation("RenkDegisRed", this, &ZarvoColor::RenkDegisRed);
    r.operation("RenkDegisBlack", this, &ZarvoColor::RenkDegisBlack);
    r.operation("RenkDegisWhite", this, &ZarvoColor::RenkDegisWhite);
    r.operation("RenkDegisBlue", this, &ZarvoColor::RenkDegisBlue);
    r.operation("RenkDegisGreen", this, &ZarvoColor::RenkDegisGreen);
    r.operation("RenkDegisYellow", this, &ZarvoColor::RenkDegisYellow);
    r.operation("RenkDegisPurple", this, &ZarvoColor::RenkDegisPurple);
    // Items 1 to 6 are bound by colour name above, so the numbered names start at 7 and end at 13.
    r.operationFamily("RenkDegis", 7, catalogues::kPaint.itemCount, this, &ZarvoColor::choosePaint);
    r.operation("BuyYES", this, &ZarvoColor::BuyYES);
    r.operation("BuyNO", this, &ZarvoColor::BuyNO);
    // The bare name is the free item 0; CamDegis2 is item 1 and CamDegis14 is item 13.
    r.operation("CamDegis", this, &ZarvoColor::CamDegis);
    // Numbered from 2: the name is the item plus one.
    r.operationFamily("CamDegis", 2, catalogues::kWindowTint.itemCount + 1, [this](int n) { chooseTint(n - 1); });
    r.operation("WindowBuyYES", this, &ZarvoColor::WindowBuyYES);
    r.operation("WindowBuyNO", this, &ZarvoColor::WindowBuyNO);
    r.operation("GarageHareket", this, &ZarvoColor::GarageHareket);
    r.operation("BackDon", this, &ZarvoColor::BackDon);
    r.operation("AnimColors", this, &ZarvoColor::AnimColors);
    r.operation("AnimWindow", this, &ZarvoColor::AnimWindow);
    r.operation("AnimSpoilers", this, &ZarvoColor::AnimSpoilers);
    r.operation("AnimWheels", this, &ZarvoColor::AnimWheels);
    r.operation("AnimPlate", this, &ZarvoColor::AnimPlate);
    r.operation("AnimStickers", this, &ZarvoColor::AnimStickers);
    r.operation("AnimCamber", this, &ZarvoColor::AnimCamber);
    r.operation("AnimBackDetail", this, &ZarvoColor::AnimBackDetail);
    r.operation("AnimLightColor", this, &ZarvoColor::AnimLightColor);
}

void ZarvoColor::RenkDegisRed() { paint.chooseDefault(); }
// The number is the catalogue item, which fixes flag, price and colour: choose(3) for blue is
// priced at prices[2], 5000 coins. Renumbering would change what saved selections and flags refer
// to.
void ZarvoColor::RenkDegisBlack() { paint.choose(1); }
void ZarvoColor::RenkDegisWhite() { paint.choose(2); }
void ZarvoColor::RenkDegisBlue() { paint.choose(3); }
void ZarvoColor::RenkDegisGreen() { paint.choose(4); }
void ZarvoColor::RenkDegisYellow() { paint.choose(5); }
void ZarvoColor::RenkDegisPurple() { paint.choose(6); }
void ZarvoColor::choosePaint(int item) { paint.choose(item); }
void ZarvoColor::BuyYES() { paint.yes(); }
void ZarvoColor::BuyNO() { paint.no(); }

void ZarvoColor::CamDegis() { tint.chooseDefault(); }
void ZarvoColor::chooseTint(int item) { tint.choose(item); }
void ZarvoColor::WindowBuyYES() { tint.yes(); }
// Saves and shows the free tint 0, whereas a purchase refused for lack of coins goes back to the
// saved tint.
void ZarvoColor::WindowBuyNO() { tint.no(); }

// Called after a failed purchase in either shop, so an unsaved preview in the other one is also
// replaced by its saved look. Repeating it writes nothing to the store and can only hide padlocks,
// not bring them back.
void ZarvoColor::sceneStartStep() {
    // Both saved looks first, then both sets of padlocks: an out-of-range paint stops nothing.
    paint.applySavedSelection();
    tint.applySavedSelection();
    paint.hideOwnedPadlocks();
    tint.hideOwnedPadlocks();
}

void ZarvoColor::GarageHareket() {
    play(counter.noSound);
    garageView.enter();
}

using Section = GarageCamera::Section;
// From here on each operation only passes its section to garageView; none of them calls a shop.
void ZarvoColor::BackDon() { garageView.open(Section::Back); }
void ZarvoColor::AnimColors() { garageView.open(Section::Colors); }
void ZarvoColor::AnimWindow() { garageView.open(Section::Window); }
void ZarvoColor::AnimSpoilers() { garageView.open(Section::Spoilers); }
void ZarvoColor::AnimWheels() { garageView.open(Section::Wheels); }
void ZarvoColor::AnimPlate() { garageView.open(Section::Plate); }
void ZarvoColor::AnimStickers() { garageView.open(Section::Stickers); }
void ZarvoColor::AnimCamber() { garageView.open(Section::Camber); }
void ZarvoColor::AnimBackDetail() { garageView.open(Section::BackDetail); }
void ZarvoColor::AnimLightColor() { garageView.open(Section::LightColor); }

}  // namespace garage
