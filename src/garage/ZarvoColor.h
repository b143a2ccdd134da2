#pragma once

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
    GarageCamera garageView;
    Ref<platform::Material> araba;  // the body paint
    Ref<platform::Material> Cam;    // the window glass, alpha included
    // Shared by both shops; its NO sound (`click2`) is also the garage view's.
    ShopCounter counter;
    // Their parts are each shop's menu (paint's in two panels), buy dialogue and padlocks.
    ShopPattern paint;
    ShopPattern tint;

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
};

}  // namespace garage
