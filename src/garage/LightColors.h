#pragma once
#include <array>

#include <glm/vec4.hpp>

#include "garage/ShopCounter.h"
#include "garage/ShopPattern.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class LensFlare;
class Light;
}  // namespace platform

namespace garage {

// The light-colour shop: colours the car's two lights and their lens flares; white is free and
// five colours are paid. On the world car it only applies the saved colour.
class LightColors final : public platform::Script {
public:
    LightColors();
    std::string_view className() const override { return "LightColors"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Light> Light1, Light2;
    platform::Ref<platform::LensFlare> LensLight1, LensLight2;
    ShopCounter counter;
    // Its parts are the menu, the buy dialogue and the padlocks: 1..5 belong to the colours;
    // 6..13 read flags nothing writes, so they stay.
    ShopPattern shop;

    void choose(int item);  // "Spoiler<N>": previews light colour N
    void LightColorsNO();   // back to white
    void SpoilerBuyYES();
    void SpoilerBuyNO();
    void DisableAll();  // all four white

protected:
    void start() override { shop.sceneStart(); }

private:
    void setAll(glm::vec4 color);
    void showColor(int item);
};

}  // namespace garage
