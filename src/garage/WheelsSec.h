#pragma once
#include <array>

#include "garage/ShopCounter.h"
#include "garage/ShopPattern.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class Slider;
}

namespace garage {

// The rim shop: the default rim set and 13 paid sets, exactly one set shown after any operation
// (a saved "Wheels" outside 0..13 shows the default set). Every rim choice resets both camber
// values through the sliders. After any operation the set on show is tilted by exactly the saved
// camber and every hidden set stands straight, so no set carries an old tilt into view.
class WheelsSec final : public platform::Script {
public:
    WheelsSec();
    std::string_view className() const override { return "WheelsSec"; }
    void reflect(platform::Reflection& r) override;

    // wheelsDef (set 0), wheels (set 1), wheels2 .. wheels13.
    std::array<platform::Ref<platform::SceneObject>, catalogues::kWheels.itemCount + 1> rimSets;
    ShopCounter counter;
    ShopPattern shop;                         // its parts are the menu, the buy dialogue and the padlocks
    platform::Ref<platform::Slider> slider1;  // front camber
    platform::Ref<platform::Slider> slider2;  // rear camber

    void choose(int item);  // "Wheel<N>": previews rim set N
    void WheelNO();         // the default rims
    void WheelBuyYES();
    void WheelBuyNO();
    void DisableAll();  // hides all 14 rim sets

protected:
    void start() override;

private:
    void showOnly(int set);
    void resetCamber();
    void showCamber();
};

}  // namespace garage
