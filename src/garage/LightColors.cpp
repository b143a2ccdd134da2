/*
 * Connects the general shop logic to the car's two lights and two lens flares. The shop decides
 * when a colour is previewed or restored and calls back with an item number, which is looked up in
 * the colour table and applied to all four. The button operations pass straight through to the
 * shop.
 */
#include "garage/LightColors.h"

#include "garage/LookColors.h"
#include "garage/NumberedFields.h"
#include "platform/audio/SoundSource.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace garage {
namespace {

constexpr glm::vec4 kWhite = kLightColorTable[0];
// Saved colour 1 sets nothing at scene start: the lights keep the colour the scene gave them.
constexpr int kKeepsSceneColor = 1;

}  // namespace

// counter is declared before shop in the class and must stay so, because shop is constructed with
// it. The callbacks hold this, so the object must stay at its address while the shop can call
// them.
LightColors::LightColors()
    : shop(catalogues::kLightColors, {.padlocksOnlyInGarage = true}, counter,
           {.preview = [this](int k) { showColor(k); },
            .showSaved =
                [this](int k) {
                    // Saved colour 0 does set white and 2 sets red; only 1 is skipped. A preview
                    // has no such exception, so choosing item 1 does colour the lights.
                    if (k != kKeepsSceneColor) setAll(kLightColorTable[static_cast<std::size_t>(k)]);
                },
            .afterChoice = {},
            .afterTooFewCoins = {}}) {}

void LightColors::reflect(platform::Reflection& r) {
    r.field("click", counter.click);
    r.field("Light1", Light1);
    r.field("Light2", Light2);
    r.field("LensLight1", LensLight1);
    r.field("LensLight2", LensLight2);
    // The scene wires these parts under "Spoiler" names, so the strings must match it even though
    // the shop sells light colours.
    r.field("SpoilerMenu", shop.parts.itemMenus[0]);
    r.field("DoYouWantSpoiler", shop.parts.buyDialogue);
    reflectNumbered(r, "SpoilerLocked", shop.parts.padlocks);
    reflectDialogueFields(r, counter, shop);

    r.operationFamily("Spoiler", 1, catalogues::kLightColors.itemCount, this, &LightColors::choose);
    r.operation("LightColorsNO", this, &LightColors::LightColorsNO);
    r.operation("SpoilerBuyYES", this, &LightColors::SpoilerBuyYES);
    r.operation("SpoilerBuyNO", this, &LightColors::SpoilerBuyNO);
    r.operation("DisableAll", this, &LightColors::DisableAll);
}

void LightColors::choose(int item) { shop.choose(item); }
void LightColors::LightColorsNO() { shop.chooseDefault(); }
void LightColors::SpoilerBuyYES() { shop.yes(); }
void LightColors::SpoilerBuyNO() { shop.no(); }

void LightColors::DisableAll() { setAll(kWhite); }

void LightColors::showColor(int item) {
    DisableAll();
    // The index is not checked here: item must lie between 0 and the catalogue's itemCount.
    setAll(kLightColorTable[static_cast<std::size_t>(item)]);
}

void LightColors::setAll(glm::vec4 color) {
    // Each reference is tested on its own, so a car with one light or flare unset still gets the
    // colour on the others.
    for (const auto& light : {Light1, Light2})
        if (light) light->setColor(color);
    for (const auto& flare : {LensLight1, LensLight2})
        if (flare) flare->color = color;
}

}  // namespace garage
