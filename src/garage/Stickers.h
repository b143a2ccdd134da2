#pragma once
#include <array>

#include "garage/ShopCounter.h"
#include "garage/ShopPattern.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace garage {

// The sticker shop: no sticker by default, 13 paid sticker sets. Taking the stickers off keeps
// the saved set saved, so it comes back at the next scene start. On the world car it only shows
// the saved set.
class Stickers final : public platform::Script {
public:
    Stickers();
    std::string_view className() const override { return "Stickers"; }
    void reflect(platform::Reflection& r) override;

    // Sticker set k at [k - 1], wired as wheelsDef (set 1), wheels (set 2), wheels2 .. wheels12.
    std::array<platform::Ref<platform::SceneObject>, catalogues::kStickers.itemCount> stickerSets;
    ShopCounter counter;
    ShopPattern shop;  // its parts are the menu, the buy dialogue and the padlocks

    void choose(int item);  // "Wheel<N>": previews sticker set N
    void StickerNO();       // takes the stickers off without changing what is saved
    void WheelBuyYES();
    void WheelBuyNO();
    void DisableAll();  // hides the 13 sticker sets

protected:
    void start() override { shop.sceneStart(); }

private:
    void showOnly(int item);
};

}  // namespace garage
