#pragma once
#include <array>

#include "garage/ShopCounter.h"
#include "garage/ShopPattern.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace garage {

class PlateTextField;

// The spoiler shop (no spoiler by default, 13 paid) and the paid number-plate change. On the
// world car it only shows the saved spoiler; padlocks are the garage's alone.
class Spoilers final : public platform::Script {
public:
    Spoilers();
    std::string_view className() const override { return "Spoilers"; }
    void reflect(platform::Reflection& r) override;

    std::array<platform::Ref<platform::SceneObject>, catalogues::kSpoilers.itemCount> spoiler;  // spoiler1 ..13
    ShopCounter counter;                       // its click is also played by a paid plate change
    ShopPattern shop;                          // its parts are the menu, the buy dialogue and the padlocks
    platform::Ref<PlateTextField> saveScript;  // the plate text that a paid change saves

    void choose(int item);  // "Spoiler<N>": previews spoiler N
    void SpoilerNO();       // takes the spoiler off
    void SpoilerBuyYES();
    void SpoilerBuyNO();
    // Charges 500 coins and applies the typed plate text; every press charges, changed or not.
    void PlakaDegis();
    void DisableAll();  // hides all 13 spoilers

protected:
    void start() override { shop.sceneStart(); }

private:
    void showOnly(int item);
};

}  // namespace garage
