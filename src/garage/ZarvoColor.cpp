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

using glm::vec3;
using glm::vec4;

enum MenuAnimation { kColorAnim, kWindowAnim, kSpoilerAnim, kWheelAnim };

// Per-frame fractions of the remaining distance; fixed per frame, not scaled by frame time.
constexpr float kSwayFraction = 0.002f;
constexpr float kGlideFraction = 0.02f;
// The sway turns round when the camera's local x leaves this band.
constexpr float kSwayTurnBelow = 3.8f;
constexpr float kSwayTurnAbove = 4.2f;
constexpr vec3 kEntryStation{4.947f, 1.321f, 6};

void setColor(const platform::Ref<platform::Material>& material, vec4 color) {
    if (material) material->setColor(color);
}

void moveTowards(platform::SceneObject& mover, const platform::SceneObject& target, float fraction) {
    auto& t = mover.transform();
    t.setPosition(glm::mix(t.position(), target.transform().position(), fraction));
}

}  // namespace

struct ZarvoColor::Station {
    vec3 camera;     // `git`, local
    vec3 lookPoint;  // `burayaBakDef`, local
    int animation;   // a MenuAnimation
    bool stopsCarAnimator;
    bool closeUp;  // genelOk afterwards
};

namespace {

using S = ZarvoColor::Station;
// Values are local positions in the markers' parents' space.
constexpr S kBack{{4.573486f, 1.785583f, 5.919556f}, {0, 0, 1}, kSpoilerAnim, false, false};
constexpr S kColors{{4.63f, 1.83f, 5.138f}, {-0.46f, -0.9f, 1.45f}, kColorAnim, true, true};
constexpr S kWindow{{1.74f, 1.83f, 5.97f}, {-0.46f, 0.45f, 1.45f}, kWindowAnim, true, true};
constexpr S kSpoilers{{-3.69f, 1.77f, 6.47f}, {0, 0, 1.15f}, kSpoilerAnim, true, true};
constexpr S kWheels{{0.172f, 1.77f, 7.9f}, {-0.41f, -0.92f, 1.15f}, kWheelAnim, true, true};
constexpr S kPlate{{5.32f, 1.321f, 2.44f}, {0, 0, 2.86f}, kWheelAnim, true, true};
constexpr S kStickers{{4.39f, 1.82f, 3.48f}, {-0.46f, -0.26f, 2.74f}, kWindowAnim, false, true};
constexpr S kCamber{{3.42f, 1.82f, 6.52f}, {-0.46f, -0.26f, 2.74f}, kWindowAnim, false, true};
constexpr S kBackDetail{{-4.08f, 2.46f, 3.79f}, {-0.46f, 0.58f, 3.14f}, kWindowAnim, false, true};
constexpr S kLightColor{{5.319f, 1.45f, 5.35f}, {3.15f, 0.58f, 3.14f}, kWindowAnim, false, true};

}  // namespace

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
    r.field("hareket", hareket);
    r.field("targetHareket", targetHareket);
    r.field("click", counter.click);
    r.field("araba", araba);
    r.field("Cam", Cam);
    r.field("ok", ok);
    r.field("genelOk", genelOk);
    r.field("targetNew", targetNew);
    r.field("targetNew2", targetNew2);
    r.field("camera", camera);
    r.field("git", git);
    r.field("burayaBak", burayaBak);
    r.field("burayaBakDef", burayaBakDef);
    r.field("windowAnim", windowAnim);
    r.field("colorAnim", colorAnim);
    r.field("spoilerAnim", spoilerAnim);
    r.field("wheelAnim", wheelAnim);
    r.field("click2", counter.noSound);
    r.field("CashSound", counter.CashSound);
    r.field("carAnimator", carAnimator);
    r.field("WindowMenu", tint.parts.itemMenus[0]);
    r.field("DoYouWantWindow", tint.parts.buyDialogue);
    reflectNumbered(r, "WindowLocked", tint.parts.padlocks);
    r.field("bu2", tint.parts.pending);
    r.field("windowPrice", tint.parts.priceText);
    r.field("notEnough", counter.notEnough);
    r.field("notSound", counter.notSound);
    r.field("coinScore", counter.coinScore);
    r.field("coinText", counter.coinText);
    r.field("ColorsMenu", paint.parts.itemMenus[0]);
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
    r.operation("RenkDegis7", this, &ZarvoColor::RenkDegis7);
    r.operation("RenkDegis8", this, &ZarvoColor::RenkDegis8);
    r.operation("RenkDegis9", this, &ZarvoColor::RenkDegis9);
    r.operation("RenkDegis10", this, &ZarvoColor::RenkDegis10);
    r.operation("RenkDegis11", this, &ZarvoColor::RenkDegis11);
    r.operation("RenkDegis12", this, &ZarvoColor::RenkDegis12);
    r.operation("RenkDegis13", this, &ZarvoColor::RenkDegis13);
    r.operation("BuyYES", this, &ZarvoColor::BuyYES);
    r.operation("BuyNO", this, &ZarvoColor::BuyNO);
    r.operation("CamDegis", this, &ZarvoColor::CamDegis);
    r.operation("CamDegis2", this, &ZarvoColor::CamDegis2);
    r.operation("CamDegis3", this, &ZarvoColor::CamDegis3);
    r.operation("CamDegis4", this, &ZarvoColor::CamDegis4);
    r.operation("CamDegis5", this, &ZarvoColor::CamDegis5);
    r.operation("CamDegis6", this, &ZarvoColor::CamDegis6);
    r.operation("CamDegis7", this, &ZarvoColor::CamDegis7);
    r.operation("CamDegis8", this, &ZarvoColor::CamDegis8);
    r.operation("CamDegis9", this, &ZarvoColor::CamDegis9);
    r.operation("CamDegis10", this, &ZarvoColor::CamDegis10);
    r.operation("CamDegis11", this, &ZarvoColor::CamDegis11);
    r.operation("CamDegis12", this, &ZarvoColor::CamDegis12);
    r.operation("CamDegis13", this, &ZarvoColor::CamDegis13);
    r.operation("CamDegis14", this, &ZarvoColor::CamDegis14);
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
void ZarvoColor::RenkDegisBlack() { paint.choose(1); }
void ZarvoColor::RenkDegisWhite() { paint.choose(2); }
void ZarvoColor::RenkDegisBlue() { paint.choose(3); }
void ZarvoColor::RenkDegisGreen() { paint.choose(4); }
void ZarvoColor::RenkDegisYellow() { paint.choose(5); }
void ZarvoColor::RenkDegisPurple() { paint.choose(6); }
void ZarvoColor::RenkDegis7() { paint.choose(7); }
void ZarvoColor::RenkDegis8() { paint.choose(8); }
void ZarvoColor::RenkDegis9() { paint.choose(9); }
void ZarvoColor::RenkDegis10() { paint.choose(10); }
void ZarvoColor::RenkDegis11() { paint.choose(11); }
void ZarvoColor::RenkDegis12() { paint.choose(12); }
void ZarvoColor::RenkDegis13() { paint.choose(13); }
void ZarvoColor::BuyYES() { paint.yes(); }
void ZarvoColor::BuyNO() { paint.no(); }

void ZarvoColor::CamDegis() { tint.chooseDefault(); }
void ZarvoColor::CamDegis2() { tint.choose(1); }
void ZarvoColor::CamDegis3() { tint.choose(2); }
void ZarvoColor::CamDegis4() { tint.choose(3); }
void ZarvoColor::CamDegis5() { tint.choose(4); }
void ZarvoColor::CamDegis6() { tint.choose(5); }
void ZarvoColor::CamDegis7() { tint.choose(6); }
void ZarvoColor::CamDegis8() { tint.choose(7); }
void ZarvoColor::CamDegis9() { tint.choose(8); }
void ZarvoColor::CamDegis10() { tint.choose(9); }
void ZarvoColor::CamDegis11() { tint.choose(10); }
void ZarvoColor::CamDegis12() { tint.choose(11); }
void ZarvoColor::CamDegis13() { tint.choose(12); }
void ZarvoColor::CamDegis14() { tint.choose(13); }
void ZarvoColor::WindowBuyYES() { tint.yes(); }
void ZarvoColor::WindowBuyNO() { tint.no(); }

void ZarvoColor::sceneStartStep() {
    // Both saved looks first, then both sets of padlocks: an out-of-range paint stops nothing.
    paint.applySavedSelection();
    tint.applySavedSelection();
    paint.hideOwnedPadlocks();
    tint.hideOwnedPadlocks();
}

void ZarvoColor::GarageHareket() {
    play(counter.noSound);
    if (git) git->transform().setLocalPosition(kEntryStation);
    hareket = true;
}

void ZarvoColor::BackDon() { goTo(kBack); }
void ZarvoColor::AnimColors() { goTo(kColors); }
void ZarvoColor::AnimWindow() { goTo(kWindow); }
void ZarvoColor::AnimSpoilers() { goTo(kSpoilers); }
void ZarvoColor::AnimWheels() { goTo(kWheels); }
void ZarvoColor::AnimPlate() { goTo(kPlate); }
void ZarvoColor::AnimStickers() { goTo(kStickers); }
void ZarvoColor::AnimCamber() { goTo(kCamber); }
void ZarvoColor::AnimBackDetail() { goTo(kBackDetail); }
void ZarvoColor::AnimLightColor() { goTo(kLightColor); }

void ZarvoColor::goTo(const Station& station) {
    // Nothing switches the car animator back on: a close-up stops it for the rest of the scene.
    if (station.stopsCarAnimator && carAnimator) carAnimator->setEnabled(false);
    if (git) git->transform().setLocalPosition(station.camera);
    if (burayaBakDef) burayaBakDef->transform().setLocalPosition(station.lookPoint);
    hareket = true;
    targetHareket = true;
    if (platform::Animation* animation = menuAnimation(station.animation)) animation->play();
    genelOk = station.closeUp;
}

platform::Animation* ZarvoColor::menuAnimation(int which) const {
    switch (which) {
        case kColorAnim: return colorAnim.get();
        case kWindowAnim: return windowAnim.get();
        case kSpoilerAnim: return spoilerAnim.get();
        case kWheelAnim: return wheelAnim.get();
    }
    return nullptr;
}

void ZarvoColor::frame() {
    if (!camera) return;
    // Overview sway, turning round at the edges of the band.
    if (!genelOk) {
        if (const auto& end = ok ? targetNew2 : targetNew) moveTowards(*camera, *end, kSwayFraction);
        const float x = camera->transform().localPosition().x;
        if (x < kSwayTurnBelow)
            ok = true;
        else if (x > kSwayTurnAbove)
            ok = false;
    }
    // Once a station was chosen the camera keeps homing on the current one for the whole scene.
    if (hareket && git) {
        moveTowards(*camera, *git, kGlideFraction);
        if (burayaBak) camera->transform().lookAt(burayaBak->transform().position());
    }
    if (targetHareket && burayaBak && burayaBakDef) moveTowards(*burayaBak, *burayaBakDef, kGlideFraction);
}

}  // namespace garage
