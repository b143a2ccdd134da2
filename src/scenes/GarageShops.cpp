#include "scenes/GarageShops.h"

#include <string>
#include <vector>

#include "core/CoinFormat.h"
#include "frontend/LanguageTexts.h"
#include "garage/CamberReadout.h"
#include "garage/LightColors.h"
#include "garage/LookColors.h"
#include "garage/RotateWithSlider.h"
#include "garage/SaveField.h"
#include "garage/SaveField2.h"
#include "garage/ShopCatalogue.h"
#include "garage/Spoilers.h"
#include "garage/Stickers.h"
#include "garage/WheelsSec.h"
#include "garage/ZarvoColor.h"
#include "garage/ZarvoSuspans.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/Text3D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/GarageCameraRig.h"
#include "scenes/GarageFrontDesk.h"
#include "scenes/GarageShopMenus.h"
#include "scenes/PartPreviewStudio.h"
#include "scenes/PoliceCarDesigns.h"
#include "scenes/UiParts.h"

namespace scenes {
namespace {

using platform::Ref;
using platform::SceneObject;
using shopui::MenuItem;
namespace cat = garage::catalogues;

// The camber sliders' range and the step of one Left or Right key press, degrees.
constexpr float kCamberMin = -15;
constexpr float kCamberMax = 15;
constexpr float kCamberStep = 0.5f;
// The value's place on the slider's caption row, at its right end.
constexpr glm::vec2 kCamberReadoutOffset{300, -110};
constexpr int kPlateCharacters = 10;
constexpr int kBackTextCharacters = 16;

struct Sounds {
    Ref<platform::SoundSource> click, tick, cash, notEnough;
};

Ref<platform::SoundSource> sound(SceneObject& host, const char* clip) {
    auto& s = host.addChild(std::string("Sound_") + clip).add<platform::SoundSource>();
    s.clip = clip;
    return s;
}

// What every shop script is wired to alike.
struct Shared {
    Sounds sounds;
    Ref<SceneObject> notEnough;
    Ref<platform::Text> coinText;
};

void wireCounter(garage::ShopCounter& c, const Shared& s) {
    c.coinText = s.coinText;
    c.CashSound = s.sounds.cash;
    c.Tick = s.sounds.tick;
    c.notEnough = s.notEnough;
    c.notSound = s.sounds.notEnough;
}

SceneObject& sectionPanel(const GarageShopContext& c, GarageSection section) {
    return *c.sections[static_cast<std::size_t>(section)].panel;
}

// Item 0 and the paid items of a shop, named by `operation(k)` and coloured by `swatch(k)`.
template <class Op, class Swatch>
std::vector<MenuItem> menuItems(int first, int last, Op operation, Swatch swatch, const char* defaultCaption = "") {
    std::vector<MenuItem> items;
    for (int k = first; k <= last; ++k) items.push_back({k, operation(k), swatch(k), k == 0 ? defaultCaption : "", ""});
    return items;
}

std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

// The items from `first` on show their part's picture.
std::vector<MenuItem> withPictures(std::vector<MenuItem> items, PreviewPart part, int first) {
    for (MenuItem& item : items)
        if (item.item >= first) item.preview = partPreviewTexture(part, item.item);
    return items;
}

const char* const kPaintOperations[] = {"RenkDegisRed",  "RenkDegisBlack",  "RenkDegisWhite",
                                        "RenkDegisBlue", "RenkDegisGreen",  "RenkDegisYellow",
                                        "RenkDegisPurple"};

garage::ZarvoColor& buildPaintAndTint(const GarageShopContext& c, const Shared& s, GarageShopTexts& texts) {
    SceneObject& paint = sectionPanel(c, GarageSection::Paint);
    auto& z = paint.add<garage::ZarvoColor>();
    z.click = s.sounds.click;
    z.click2 = s.sounds.tick;
    z.CashSound = s.sounds.cash;
    z.notEnough = s.notEnough;
    z.notSound = s.sounds.notEnough;
    z.coinText = s.coinText;
    z.araba = c.car.paint;
    z.Cam = c.car.glass;

    auto paintOp = [](int k) { return k < 7 ? std::string(kPaintOperations[k]) : numbered("RenkDegis", k); };
    auto paintSwatch = [](int k) { return garage::kPaintColors[static_cast<std::size_t>(k)].onChoosing; };
    z.ColorsMenu = shopui::itemMenu(paint, "ColorsMenu", {0, -300}, 4, menuItems(0, 6, paintOp, paintSwatch),
                                    z, cat::kPaint, z.ColorLocked);
    z.ColorsMenu2 = shopui::itemMenu(paint, "ColorsMenu2", {0, 240}, 4, menuItems(7, 13, paintOp, paintSwatch),
                                     z, cat::kPaint, z.ColorLocked);
    z.DoYouWant =
        shopui::buyDialogue(paint, "DoYouWant", z, "BuyYES", "BuyNO", shopui::kPaintDialogue, texts, z.colorPrice);

    SceneObject& window = sectionPanel(c, GarageSection::Window);
    auto tintOp = [](int k) { return k == 0 ? std::string("CamDegis") : numbered("CamDegis", k + 1); };
    // The swatch shows the tint over a light sky, as it looks through the glass.
    auto tintSwatch = [](int k) {
        const glm::vec4 t = garage::kTintColors[static_cast<std::size_t>(k)];
        return glm::vec4(glm::mix(glm::vec3(0.75f, 0.85f, 0.95f), glm::vec3(t), t.a), 1);
    };
    z.WindowMenu = shopui::itemMenu(window, "WindowMenu", {0, 0}, 4, menuItems(0, 13, tintOp, tintSwatch), z,
                                    cat::kWindowTint, z.WindowLocked);
    z.DoYouWantWindow = shopui::buyDialogue(window, "DoYouWantWindow", z, "WindowBuyYES", "WindowBuyNO",
                                            shopui::kWindowDialogue, texts, z.windowPrice);
    return z;
}

void buildSpoilersAndPlate(const GarageShopContext& c, const Shared& s, GarageShopTexts& texts) {
    SceneObject& panel = sectionPanel(c, GarageSection::Spoilers);
    auto& sp = panel.add<garage::Spoilers>();
    sp.click = s.sounds.click;
    wireCounter(sp.counter, s);
    for (std::size_t i = 0; i < sp.spoiler.size(); ++i) sp.spoiler[i] = c.car.spoilers[i];
    auto op = [](int k) { return k == 0 ? std::string("SpoilerNO") : numbered("Spoiler", k); };
    auto swatch = [](int k) {
        return k == 0 ? ui::kPanelColor : designs::kSpoilers[static_cast<std::size_t>(k - 1)].color + glm::vec4(0.25f, 0.25f, 0.3f, 0);
    };
    sp.SpoilerMenu = shopui::itemMenu(panel, "SpoilerMenu", {0, 0}, 4,
                                      withPictures(menuItems(0, 13, op, swatch, "X"), PreviewPart::Spoiler, 1), sp,
                                      cat::kSpoilers, sp.SpoilerLocked);
    sp.DoYouWantSpoiler = shopui::buyDialogue(panel, "DoYouWantSpoiler", sp, "SpoilerBuyYES", "SpoilerBuyNO",
                                              shopui::kSpoilerDialogue, texts, sp.counter.priceText);

    SceneObject& platePanel = sectionPanel(c, GarageSection::Plate);
    auto& plate = platePanel.add<garage::SaveField>();
    plate.protext = c.car.frontPlate;
    plate.protext2 = c.car.rearPlate;
    plate.inputText = shopui::inputField(platePanel, "PlateInput", {0, -120}, {800, 150}, kPlateCharacters);
    auto change = ui::button(platePanel, "PlateButton", core::formatCoins(garage::kPlateChangePrice), {0, 120},
                             {500, 150}, ui::kAccentColor);
    ui::onClick(change.object, sp, "PlakaDegis");
    sp.saveScript = plate;
}

void buildBackText(const GarageShopContext& c) {
    SceneObject& panel = sectionPanel(c, GarageSection::BackText);
    auto& back = panel.add<garage::SaveField2>();
    back.protext = c.car.backText;
    back.inputText = shopui::inputField(panel, "BackTextInput", {0, -120}, {800, 150}, kBackTextCharacters);
    auto save = ui::button(panel, "BackTextButton", "OK", {0, 120}, {500, 150});
    ui::onClick(save.object, back, "SaveThis");
}

void buildWheelsAndCamber(const GarageShopContext& c, const Shared& s, GarageShopTexts& texts) {
    SceneObject& panel = sectionPanel(c, GarageSection::Wheels);
    auto& w = panel.add<garage::WheelsSec>();
    w.click = s.sounds.click;
    wireCounter(w.counter, s);
    for (std::size_t i = 0; i < w.rimSets.size(); ++i) w.rimSets[i] = c.car.rimSets[i];
    auto op = [](int k) { return k == 0 ? std::string("WheelNO") : numbered("Wheel", k); };
    auto swatch = [](int k) { return designs::kRims[static_cast<std::size_t>(k)].color; };
    w.WheelMenu = shopui::itemMenu(panel, "WheelMenu", {0, 0}, 4,
                                   withPictures(menuItems(0, 13, op, swatch), PreviewPart::Rims, 0), w, cat::kWheels,
                                   w.WheelLocked);
    w.DoYouWantWheel = shopui::buyDialogue(panel, "DoYouWantWheel", w, "WheelBuyYES", "WheelBuyNO",
                                           shopui::kWheelDialogue, texts, w.counter.priceText);

    // Each slider carries its script; the camber panel is awake from the scene's start, so the
    // saved camber tilts the wheels at load, before the panel is ever opened.
    SceneObject& camber = sectionPanel(c, GarageSection::Camber);
    platform::Slider& front = shopui::slider(camber, "FrontCamber", "FRONT", {0, -200}, kCamberMin, kCamberMax);
    platform::Slider& rear = shopui::slider(camber, "RearCamber", "REAR", {0, 200}, kCamberMin, kCamberMax);
    w.slider1 = front;
    w.slider2 = rear;
    for (auto [which, s2] : {std::pair{0, &front}, std::pair{1, &rear}}) {
        auto& r = s2->object().add<garage::RotateWithSlider>();
        r.sayi = which;
        r.slider = *s2;
        s2->keyStep = kCamberStep;
        const glm::vec2 at = s2->object().get<platform::RectTransform>()->anchoredPosition + kCamberReadoutOffset;
        platform::Text& value = ui::label(camber, s2->object().name() + "Value", "", at, {200, 80}, 56);
        value.bold = true;
        value.setColor(ui::kAccentColor);
        value.alignment = platform::TextAnchor::MiddleRight;
        auto& readout = s2->object().add<garage::CamberReadout>();
        readout.slider = *s2;
        readout.readout = value;
    }
}

void buildStickers(const GarageShopContext& c, const Shared& s, GarageShopTexts& texts) {
    SceneObject& panel = sectionPanel(c, GarageSection::Stickers);
    auto& st = panel.add<garage::Stickers>();
    st.click = s.sounds.click;
    wireCounter(st.counter, s);
    for (std::size_t i = 0; i < st.stickerSets.size(); ++i) st.stickerSets[i] = c.car.stickers[i];
    auto op = [](int k) { return k == 0 ? std::string("StickerNO") : numbered("Wheel", k); };
    auto swatch = [](int k) { return k == 0 ? ui::kPanelColor : designs::kStickers[static_cast<std::size_t>(k - 1)].color; };
    st.WheelMenu = shopui::itemMenu(panel, "StickerMenu", {0, 0}, 4,
                                    withPictures(menuItems(0, 13, op, swatch, "X"), PreviewPart::Stickers, 1), st,
                                    cat::kStickers, st.WheelLocked);
    st.DoYouWantWheel = shopui::buyDialogue(panel, "DoYouWantSticker", st, "WheelBuyYES", "WheelBuyNO",
                                            shopui::kStickerDialogue, texts, st.counter.priceText);
}

void wireCarLights(garage::LightColors& l, const PoliceCarParts& car) {
    // The two headlight beams carry the coloured lights; their flares are added here once.
    SceneObject& head = *car.headlights;
    std::array<SceneObject*, 2> beams = {head.child("Left"), head.child("Right")};
    for (std::size_t i = 0; i < beams.size(); ++i) {
        auto* flare = beams[i]->get<platform::LensFlare>();
        if (!flare) flare = &beams[i]->add<platform::LensFlare>();
        (i == 0 ? l.Light1 : l.Light2) = *beams[i]->get<platform::Light>();
        (i == 0 ? l.LensLight1 : l.LensLight2) = *flare;
    }
}

void buildLights(const GarageShopContext& c, const Shared& s, GarageShopTexts& texts) {
    SceneObject& panel = sectionPanel(c, GarageSection::Lights);
    auto& l = panel.add<garage::LightColors>();
    l.click = s.sounds.click;
    wireCounter(l.counter, s);
    wireCarLights(l, c.car);
    auto op = [](int k) { return k == 0 ? std::string("LightColorsNO") : numbered("Spoiler", k); };
    auto swatch = [](int k) { return garage::kLightColorTable[static_cast<std::size_t>(k)]; };
    l.SpoilerMenu = shopui::itemMenu(panel, "LightMenu", {0, 0}, 3, menuItems(0, cat::kLightColors.itemCount, op, swatch),
                                     l, cat::kLightColors, l.SpoilerLocked);
    // Language has five dialogue text sets for six shops; the light shop's keeps its English.
    l.DoYouWantSpoiler = shopui::buyDialogue(panel, "DoYouWantLight", l, "SpoilerBuyYES", "SpoilerBuyNO",
                                             shopui::kEnglishOnlyDialogue, texts, l.counter.priceText);
}

}  // namespace

GarageShopTexts buildGarageShops(const GarageShopContext& c) {
    GarageShopTexts texts;
    // Each shop's scripts sit on its section panel.
    SceneObject& sounds = c.scene.create("ShopSounds");
    const Shared shared{{sound(sounds, "click"), sound(sounds, "tick"), sound(sounds, "cash"), sound(sounds, "notEnough")},
                        shopui::notEnoughPanel(c.canvas, texts), c.coinText};

    garage::ZarvoColor& zarvo = buildPaintAndTint(c, shared, texts);
    buildSpoilersAndPlate(c, shared, texts);
    buildBackText(c);
    buildWheelsAndCamber(c, shared, texts);
    buildStickers(c, shared, texts);
    buildLights(c, shared, texts);
    c.car.root->add<garage::ZarvoSuspans>();

    buildGarageCameraRig(c, zarvo);
    buildGarageFrontDesk(c, texts);
    return texts;
}

void attachWorldCarLook(platform::Scene&, const PoliceCarParts& car) {
    SceneObject& look = car.root->addChild("CarLook");
    auto& paint = look.add<garage::ZarvoColor>();
    paint.araba = car.paint;
    paint.Cam = car.glass;
    auto& spoilers = look.add<garage::Spoilers>();
    for (std::size_t i = 0; i < spoilers.spoiler.size(); ++i) spoilers.spoiler[i] = car.spoilers[i];
    auto& stickers = look.add<garage::Stickers>();
    for (std::size_t i = 0; i < stickers.stickerSets.size(); ++i) stickers.stickerSets[i] = car.stickers[i];
    wireCarLights(look.add<garage::LightColors>(), car);
    auto& plate = look.add<garage::SaveField>();
    plate.protext = car.frontPlate;
    plate.protext2 = car.rearPlate;
    look.add<garage::SaveField2>().protext = car.backText;
}

}  // namespace scenes
