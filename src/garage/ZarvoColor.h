#pragma once
#include <array>

#include "garage/GarageCamera.h"
#include "garage/ShopCatalogue.h"
#include "garage/ShopPattern.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class Material;
class SceneObject;
class SoundSource;
class Text;
}  // namespace platform

namespace garage {

// The paint shop and the window-tint shop of the garage, and the garage view: the camera
// (`garageView`) that sways over the car and glides to a close-up station for each customisation
// section, whose fields it reflects under its own name. On the world car only the two materials
// are set: its scene start then puts the saved paint and tint on that car.
class ZarvoColor final : public platform::Script {
public:
    ZarvoColor();
    std::string_view className() const override { return "ZarvoColor"; }
    void reflect(platform::Reflection& r) override;

    template <class T>
    using Ref = platform::Ref<T>;
    using Padlocks = std::array<Ref<platform::SceneObject>, kPadlockCount>;

    GarageCamera garageView;
    Ref<platform::SoundSource> click;
    Ref<platform::Material> araba;  // the body paint
    Ref<platform::Material> Cam;    // the window glass, alpha included
    Ref<platform::SoundSource> click2;
    Ref<platform::SoundSource> CashSound;
    Ref<platform::SceneObject> WindowMenu;
    Ref<platform::SceneObject> DoYouWantWindow;
    Padlocks WindowLocked;
    int bu2 = 0;  // pending tint
    Ref<platform::Text> windowPrice;  // the tint dialogue's price
    Ref<platform::SceneObject> notEnough;
    Ref<platform::SoundSource> notSound;
    int coinScore = 0;
    Ref<platform::Text> coinText;
    Ref<platform::SceneObject> ColorsMenu, ColorsMenu2;
    Ref<platform::SceneObject> DoYouWant;
    Padlocks ColorLocked;
    int bu = 0;  // pending paint
    Ref<platform::Text> colorPrice;  // the paint dialogue's price

    // Paint.
    void RenkDegisRed();
    void RenkDegisBlack();
    void RenkDegisWhite();
    void RenkDegisBlue();
    void RenkDegisGreen();
    void RenkDegisYellow();
    void RenkDegisPurple();
    void choosePaint(int item);  // RenkDegis7 .. RenkDegis13: paint 7 .. 13
    void BuyYES();
    void BuyNO();
    // Window tint: CamDegis (the default), CamDegis2 .. CamDegis14 for tints 1 .. 13.
    void CamDegis();
    void chooseTint(int item);
    void WindowBuyYES();
    void WindowBuyNO();
    // Garage view.
    void GarageHareket();
    void BackDon();
    void AnimColors();
    void AnimWindow();
    void AnimSpoilers();
    void AnimWheels();
    void AnimPlate();
    void AnimStickers();
    void AnimCamber();
    void AnimBackDetail();
    void AnimLightColor();

protected:
    void start() override { sceneStartStep(); }
    void frame() override { garageView.frame(); }

private:
    // Puts the saved paint and tint on the car and opens the padlocks of what was bought; also
    // run when a purchase finds too few coins, to take the unbought preview off.
    void sceneStartStep();

    ShopPattern paint;
    ShopPattern tint;
};

}  // namespace garage
