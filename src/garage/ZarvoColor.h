#pragma once

#include "garage/ShopCatalogue.h"
#include "garage/ShopPattern.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class Animation;
class Animator;
class Material;
class SceneObject;
class SoundSource;
class Text;
}  // namespace platform

namespace garage {

// The paint shop and the window-tint shop of the garage, and the garage camera that sways over
// the car and glides to a close-up station for each customisation section. On the world car only
// the two materials are set: its scene start then puts the saved paint and tint on that car.
class ZarvoColor final : public platform::Script {
public:
    ZarvoColor();
    std::string_view className() const override { return "ZarvoColor"; }
    void reflect(platform::Reflection& r) override;

    template <class T>
    using Ref = platform::Ref<T>;
    bool hareket = false;        // the camera glides to `git` and looks at `burayaBak`
    bool targetHareket = false;  // `burayaBak` glides to `burayaBakDef`
    Ref<platform::Material> araba;  // the body paint
    Ref<platform::Material> Cam;    // the window glass, alpha included
    bool ok = false;       // sway direction: false towards targetNew, true towards targetNew2
    bool genelOk = false;  // a close-up section is open; the overview sway stops
    Ref<platform::SceneObject> targetNew, targetNew2;  // the two ends of the sway
    Ref<platform::SceneObject> camera;
    Ref<platform::SceneObject> git;           // the station marker the camera glides to
    Ref<platform::SceneObject> burayaBak;     // the point the camera looks at
    Ref<platform::SceneObject> burayaBakDef;  // where that point glides to
    Ref<platform::Animation> windowAnim, colorAnim, spoilerAnim, wheelAnim;
    Ref<platform::Animator> carAnimator;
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
    void RenkDegis7();
    void RenkDegis8();
    void RenkDegis9();
    void RenkDegis10();
    void RenkDegis11();
    void RenkDegis12();
    void RenkDegis13();
    void BuyYES();
    void BuyNO();
    // Window tint: CamDegis<k + 1> chooses tint k.
    void CamDegis();
    void CamDegis2();
    void CamDegis3();
    void CamDegis4();
    void CamDegis5();
    void CamDegis6();
    void CamDegis7();
    void CamDegis8();
    void CamDegis9();
    void CamDegis10();
    void CamDegis11();
    void CamDegis12();
    void CamDegis13();
    void CamDegis14();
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

    // A close-up (or the overview) station of the camera; the table is in the source.
    struct Station;

protected:
    void start() override { sceneStartStep(); }
    void frame() override;

private:
    // Puts the saved paint and tint on the car and opens the padlocks of what was bought; also
    // run when a purchase finds too few coins, to take the unbought preview off.
    void sceneStartStep();
    void goTo(const Station& station);
    platform::Animation* menuAnimation(int which) const;
};

}  // namespace garage
