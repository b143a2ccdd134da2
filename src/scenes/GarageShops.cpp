/*
 * Fills the garage's section panels with working shops and gives a car outside the garage the same
 * look scripts. buildGarageShops first makes the shared sounds and the not-enough panel, then adds
 * the scripts to their panels and connects them to the car's parts. Only then does it walk the
 * kShopDesks table, where one row describes one shop, and buildShop turns each row into item grids
 * and a buy dialogue bound to that script. Plate, back text and camber have no row and are built
 * by hand. The texts gathered on the way are returned for Language.
 */
#include "scenes/GarageShops.h"

#include <string>
#include <vector>

#include "core/CoinFormat.h"
#include "frontend/LanguageTexts.h"
#include "garage/CamberReadout.h"
#include "garage/CarTextField.h"
#include "garage/LightColors.h"
#include "garage/LookColors.h"
#include "garage/RotateWithSlider.h"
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
// From one end of the range to the other is 30 degrees, or 60 key presses.
constexpr float kCamberStep = 0.5f;
// The value's place on the slider's caption row, at its right end.
constexpr glm::vec2 kCamberReadoutOffset{300, -110};
constexpr int kPlateCharacters = 10;
constexpr int kBackTextCharacters = 16;

// Each clip gets a child object of its own, named after it, such as "Sound_click", so the sources
// stay separate.
Ref<platform::SoundSource> sound(SceneObject& host, const char* clip) {
    auto& s = host.addChild(std::string("Sound_") + clip).add<platform::SoundSource>();
    s.clip = clip;
    return s;
}

// What every shop script is wired to alike.
struct Shared {
    // These are references to objects made once; all the shop counters end up pointing at the same
    // sounds, panel and coin text.
    Ref<platform::SoundSource> click, tick, cash, notEnoughSound;
    Ref<SceneObject> notEnough;
    Ref<platform::Text> coinText;
};

// Two of the counter's fields are easily mixed up: noSound takes the tick, while notSound takes
// the sound that goes with the not-enough panel.
void wireCounter(garage::ShopCounter& c, const Shared& s) {
    c.click = s.click;
    c.noSound = s.tick;
    c.CashSound = s.cash;
    c.notSound = s.notEnoughSound;
    c.notEnough = s.notEnough;
    c.coinText = s.coinText;
}

// The section's enum value is its index in the slots, so the slots must be in GarageSection order
// and the panel must already be set.
SceneObject& sectionPanel(const GarageShopContext& c, GarageSection section) {
    return *c.sections[static_cast<std::size_t>(section)].panel;
}

// The garage's shop scripts, each on its section panel (paint and tint share one).
struct ShopScripts {
    garage::ZarvoColor& paintAndTint;
    garage::Spoilers& spoilers;
    garage::WheelsSec& wheels;
    garage::Stickers& stickers;
    garage::LightColors& lights;
};

// A shop as its builder sees it: the script its buttons call and the pattern whose parts it fills.
struct ShopSeat {
    // Script and pattern are kept apart because one script can serve two shops: ZarvoColor holds
    // both a paint and a tint pattern.
    platform::Script& script;
    garage::ShopPattern& pattern;
};

// A grid of item tiles; it holds the items from `firstItem` to the next grid's first (or the
// catalogue's last).
struct ItemGrid {
    const char* name;
    glm::vec2 at;
    int firstItem;
};

// One row per shop: where its tiles go and how they look, and the operations they call.
struct ShopDesk {
    GarageSection section;
    // Picks the shop's script and pattern once the scripts exist; the table itself is built
    // without them, so it stores a function and not a reference.
    ShopSeat (*seat)(const ShopScripts&);
    std::array<ItemGrid, garage::ShopParts::kMenuCount> grids;  // a grid without a name is not built
    int columns;
    // Names need to be distinct only within one script. The sticker row uses "Wheel1" just as the
    // wheel row does, and the light row shares "Spoiler1" with the spoiler row, but each is called
    // on its own script.
    std::string (*operation)(int item);  // the choose operation of item 0..N
    glm::vec4 (*swatch)(int item);
    const char* defaultCaption;  // over item 0's swatch
    PreviewPart picture;         // the part whose picture the tiles show,
    int picturesFrom;            // from this item on (kNoPictures: none)
    const char* dialogue;
    const char* yes;
    const char* no;
    shopui::DialogueTexts texts;
};

// The number is not always the item's: the tint row passes k + 1, so tint 1 calls "CamDegis2",
// while tint 0 calls plain "CamDegis".
std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

const char* const kPaintOperations[] = {"RenkDegisRed",   "RenkDegisBlack",  "RenkDegisWhite", "RenkDegisBlue",
                                        "RenkDegisGreen", "RenkDegisYellow", "RenkDegisPurple"};

glm::vec4 paintSwatch(int k) { return garage::kPaintColors[static_cast<std::size_t>(k)].onChoosing; }

// The swatch shows the tint over a light sky, as it looks through the glass.
glm::vec4 tintSwatch(int k) {
    const glm::vec4 t = garage::kTintColors[static_cast<std::size_t>(k)];
    // The tint's alpha is the mixing weight: 0 gives the plain sky, 1 the plain tint. The result
    // itself is opaque.
    return glm::vec4(glm::mix(glm::vec3(0.75f, 0.85f, 0.95f), glm::vec3(t), t.a), 1);
}

glm::vec4 spoilerSwatch(int k) {
    // Item 0 means no spoiler and shows the plain panel colour, so item k takes entry k - 1 of the
    // designs. The others are shown lighter than the part itself, with alpha unchanged.
    return k == 0 ? ui::kPanelColor
                  : designs::kSpoilers[static_cast<std::size_t>(k - 1)].color + glm::vec4(0.25f, 0.25f, 0.3f, 0);
}

glm::vec4 stickerSwatch(int k) {
    // The same shift by one as for spoilers: item 1 is the first sticker design.
    return k == 0 ? ui::kPanelColor : designs::kStickers[static_cast<std::size_t>(k - 1)].color;
}

// The null name is what marks the grid as absent; buildShop stops at it, so a row's named grids
// must come first.
constexpr ItemGrid kNoGrid{nullptr, {0, 0}, 0};
// One more than the highest item that has a padlock, so the test k >= picturesFrom fails for every
// tile.
constexpr int kNoPictures = garage::kPadlockCount + 1;

// Language has five dialogue text sets for six shops; the light shop's keeps its English. One shop
// a row:
// clang-format off
const ShopDesk kShopDesks[] = {
    {GarageSection::Paint, [](const ShopScripts& s) { return ShopSeat{s.paintAndTint, s.paintAndTint.paint}; },
     {{{"ColorsMenu", {0, -300}, 0}, {"ColorsMenu2", {0, 240}, 7}}}, 4,
     [](int k) {
         // Items 0 to 6 have operations named after colours; from 7 on the name carries the
         // number, as in "RenkDegis7".
         return k < static_cast<int>(std::size(kPaintOperations)) ? std::string(kPaintOperations[k]) : numbered("RenkDegis", k);
     }, paintSwatch, "",
     PreviewPart::Spoiler, kNoPictures, "DoYouWant", "BuyYES", "BuyNO", shopui::kPaintDialogue},
    {GarageSection::Window, [](const ShopScripts& s) { return ShopSeat{s.paintAndTint, s.paintAndTint.tint}; },
     {{{"WindowMenu", {0, 0}, 0}, kNoGrid}}, 4,
     [](int k) { return k == 0 ? std::string("CamDegis") : numbered("CamDegis", k + 1); }, tintSwatch, "",
     PreviewPart::Spoiler, kNoPictures, "DoYouWantWindow", "WindowBuyYES", "WindowBuyNO", shopui::kWindowDialogue},
    {GarageSection::Spoilers, [](const ShopScripts& s) { return ShopSeat{s.spoilers, s.spoilers.shop}; },
     {{{"SpoilerMenu", {0, 0}, 0}, kNoGrid}}, 4,
     [](int k) { return k == 0 ? std::string("SpoilerNO") : numbered("Spoiler", k); }, spoilerSwatch, "X",
     PreviewPart::Spoiler, 1, "DoYouWantSpoiler", "SpoilerBuyYES", "SpoilerBuyNO", shopui::kSpoilerDialogue},
    {GarageSection::Wheels, [](const ShopScripts& s) { return ShopSeat{s.wheels, s.wheels.shop}; },
     {{{"WheelMenu", {0, 0}, 0}, kNoGrid}}, 4,
     [](int k) { return k == 0 ? std::string("WheelNO") : numbered("Wheel", k); },
     [](int k) { return designs::kRims[static_cast<std::size_t>(k)].color; }, "", PreviewPart::Rims, 0,
     "DoYouWantWheel", "WheelBuyYES", "WheelBuyNO", shopui::kWheelDialogue},
    {GarageSection::Stickers, [](const ShopScripts& s) { return ShopSeat{s.stickers, s.stickers.shop}; },
     {{{"StickerMenu", {0, 0}, 0}, kNoGrid}}, 4,
     [](int k) { return k == 0 ? std::string("StickerNO") : numbered("Wheel", k); }, stickerSwatch, "X",
     PreviewPart::Stickers, 1, "DoYouWantSticker", "WheelBuyYES", "WheelBuyNO", shopui::kStickerDialogue},
    {GarageSection::Lights, [](const ShopScripts& s) { return ShopSeat{s.lights, s.lights.shop}; },
     {{{"LightMenu", {0, 0}, 0}, kNoGrid}}, 3,
     [](int k) { return k == 0 ? std::string("LightColorsNO") : numbered("Spoiler", k); },
     [](int k) { return garage::kLightColorTable[static_cast<std::size_t>(k)]; }, "", PreviewPart::Spoiler, kNoPictures,
     "DoYouWantLight", "SpoilerBuyYES", "SpoilerBuyNO", shopui::kEnglishOnlyDialogue},
};
// clang-format on

// Items first..last of a shop as its tiles show them.
std::vector<MenuItem> menuItems(const ShopDesk& desk, int first, int last) {
    // Both ends are included: 0 to 6 gives seven tiles. If `last` is below `first`, the list is
    // empty.
    std::vector<MenuItem> items;
    for (int k = first; k <= last; ++k) {
        MenuItem item{k, desk.operation(k), desk.swatch(k), k == 0 ? desk.defaultCaption : "", ""};
        // Rims have pictures from item 0, while spoilers and stickers start at 1, since their item
        // 0 stands for having none.
        if (k >= desk.picturesFrom) item.preview = partPreviewTexture(desk.picture, k);
        items.push_back(std::move(item));
    }
    return items;
}

// The one shop builder: the item grids and the buy dialogue of a row, bound to its script and
// kept in its pattern's parts.
void buildShop(const GarageShopContext& c, const ShopDesk& desk, const ShopScripts& scripts, GarageShopTexts& texts) {
    SceneObject& panel = sectionPanel(c, desk.section);
    // ShopSeat holds references, so although the binding is const, `pattern` is still the script's
    // own pattern and what is stored in its parts below stays there.
    const auto [script, pattern] = desk.seat(scripts);
    garage::ShopParts& parts = pattern.parts;
    for (std::size_t g = 0; g < desk.grids.size() && desk.grids[g].name; ++g) {
        const ItemGrid& grid = desk.grids[g];
        // The size is tested before the next entry is read, so a row that uses every grid does not
        // read past the array.
        const bool lastGrid = g + 1 == desk.grids.size() || !desk.grids[g + 1].name;
        // itemCount is the number of the last item, as item 0 comes on top of it. For paint, the
        // first grid ends at 7 - 1 = 6 and the second runs from 7 to itemCount.
        const int last = lastGrid ? pattern.catalogue().itemCount : desk.grids[g + 1].firstItem - 1;
        // A shop's grids write to one padlock array; they don't collide, as each item belongs to
        // one grid and uses slot item - 1.
        parts.itemMenus[g] =
            shopui::itemMenu(panel, grid.name, grid.at, desk.columns, menuItems(desk, grid.firstItem, last), script,
                             pattern.catalogue(), parts.padlocks);
    }
    parts.buyDialogue =
        shopui::buyDialogue(panel, desk.dialogue, script, desk.yes, desk.no, desk.texts, texts, parts.priceText);
}

// One script on the Paint panel serves two sections: the Window panel's tiles and dialogue call it
// as well.
garage::ZarvoColor& addPaintAndTint(const GarageShopContext& c, const Shared& s) {
    auto& z = sectionPanel(c, GarageSection::Paint).add<garage::ZarvoColor>();
    wireCounter(z.counter, s);
    z.araba = c.car.paint;
    z.Cam = c.car.glass;
    return z;
}

garage::Spoilers& addSpoilersAndPlate(const GarageShopContext& c, const Shared& s) {
    auto& sp = sectionPanel(c, GarageSection::Spoilers).add<garage::Spoilers>();
    wireCounter(sp.counter, s);
    // The loop runs over the script's slots, so the car must supply at least as many spoilers, in
    // the same order as the shop's items.
    for (std::size_t i = 0; i < sp.spoiler.size(); ++i) sp.spoiler[i] = c.car.spoilers[i];

    SceneObject& platePanel = sectionPanel(c, GarageSection::Plate);
    auto& plate = platePanel.add<garage::PlateTextField>();
    plate.protext = c.car.frontPlate;
    plate.protext2 = c.car.rearPlate;
    plate.inputText = shopui::inputField(platePanel, "PlateInput", {0, -120}, {800, 150}, kPlateCharacters);
    auto change = ui::button(platePanel, "PlateButton", core::formatCoins(garage::kPlateChangePrice), {0, 120},
                             {500, 150}, ui::kAccentColor);
    // The press goes to the spoiler script, which has the coin counter, and not to the text field.
    // The saveScript link set below is how that script reaches the plate field.
    ui::onClick(change.object, sp, "PlakaDegis");
    sp.saveScript = plate;
    return sp;
}

// Unlike the plate, the back text's button calls the field script directly, and no counter is
// wired to it.
void buildBackText(const GarageShopContext& c) {
    SceneObject& panel = sectionPanel(c, GarageSection::BackText);
    auto& back = panel.add<garage::BackWindowTextField>();
    back.protext = c.car.backText;
    back.inputText = shopui::inputField(panel, "BackTextInput", {0, -120}, {800, 150}, kBackTextCharacters);
    auto save = ui::button(panel, "BackTextButton", "OK", {0, 120}, {500, 150});
    ui::onClick(save.object, back, "SaveThis");
}

garage::WheelsSec& addWheelsAndCamber(const GarageShopContext& c, const Shared& s) {
    auto& w = sectionPanel(c, GarageSection::Wheels).add<garage::WheelsSec>();
    wireCounter(w.counter, s);
    for (std::size_t i = 0; i < w.rimSets.size(); ++i) w.rimSets[i] = c.car.rimSets[i];

    // Each slider carries its script; the camber panel is awake from the scene's start, so the
    // saved camber tilts the wheels at load, before the panel is ever opened.
    SceneObject& camber = sectionPanel(c, GarageSection::Camber);
    platform::Slider& front = shopui::slider(camber, "FrontCamber", "FRONT", {0, -200}, kCamberMin, kCamberMax);
    platform::Slider& rear = shopui::slider(camber, "RearCamber", "REAR", {0, 200}, kCamberMin, kCamberMax);
    w.slider1 = front;
    w.slider2 = rear;
    // 0 is the front slider and 1 the rear; the number goes to RotateWithSlider as `sayi`, while
    // slider1 and slider2 above keep the same order.
    for (auto [which, s2] : {std::pair{0, &front}, std::pair{1, &rear}}) {
        auto& r = s2->object().add<garage::RotateWithSlider>();
        r.sayi = which;
        r.slider = *s2;
        s2->keyStep = kCamberStep;
        // The front slider at (0, -200) puts its value at (300, -310), level with the caption. At
        // 200 wide and right-aligned, the value ends at x = 400, where the 800-wide slider ends.
        const glm::vec2 at = s2->object().get<platform::RectTransform>()->anchoredPosition + kCamberReadoutOffset;
        platform::Text& value = ui::label(camber, s2->object().name() + "Value", "", at, {200, 80}, 56);
        value.bold = true;
        value.setColor(ui::kAccentColor);
        value.alignment = platform::TextAnchor::MiddleRight;
        auto& readout = s2->object().add<garage::CamberReadout>();
        readout.slider = *s2;
        readout.readout = value;
    }
    return w;
}

garage::Stickers& addStickers(const GarageShopContext& c, const Shared& s) {
    auto& st = sectionPanel(c, GarageSection::Stickers).add<garage::Stickers>();
    wireCounter(st.counter, s);
    for (std::size_t i = 0; i < st.stickerSets.size(); ++i) st.stickerSets[i] = c.car.stickers[i];
    return st;
}

void wireCarLights(garage::LightColors& l, const PoliceCarParts& car) {
    // The two headlight beams carry the coloured lights; their flares are added here once.
    SceneObject& head = *car.headlights;
    // The beams are found by name, so the headlights object must have children called "Left" and
    // "Right", each with a Light.
    std::array<SceneObject*, 2> beams = {head.child("Left"), head.child("Right")};
    for (std::size_t i = 0; i < beams.size(); ++i) {
        auto* flare = beams[i]->get<platform::LensFlare>();
        // A flare is added only where the beam has none, so a beam that already carries one keeps
        // it and does not get a second.
        if (!flare) flare = &beams[i]->add<platform::LensFlare>();
        (i == 0 ? l.Light1 : l.Light2) = *beams[i]->get<platform::Light>();
        (i == 0 ? l.LensLight1 : l.LensLight2) = *flare;
    }
}

garage::LightColors& addLights(const GarageShopContext& c, const Shared& s) {
    auto& l = sectionPanel(c, GarageSection::Lights).add<garage::LightColors>();
    wireCounter(l.counter, s);
    wireCarLights(l, c.car);
    return l;
}

}  // namespace

GarageShopTexts buildGarageShops(const GarageShopContext& c) {
    GarageShopTexts texts;
    SceneObject& sounds = c.scene.create("ShopSounds");
    // This has to come before the scripts, as wireCounter copies these references into each
    // counter. Making the not-enough panel also enters its message in `texts`.
    const Shared shared{sound(sounds, "click"),
                        sound(sounds, "tick"),
                        sound(sounds, "cash"),
                        sound(sounds, "notEnough"),
                        shopui::notEnoughPanel(c.canvas, texts),
                        c.coinText};

    // Each shop's script sits on its section panel.
    const ShopScripts scripts{addPaintAndTint(c, shared), addSpoilersAndPlate(c, shared), addWheelsAndCamber(c, shared),
                              addStickers(c, shared), addLights(c, shared)};
    // The rows need the finished scripts, since every tile and dialogue button is bound to one as
    // it is made.
    for (const ShopDesk& desk : kShopDesks) buildShop(c, desk, scripts, texts);
    buildBackText(c);
    c.car.root->add<garage::ZarvoSuspans>();

    // The camera rig is handed the paint and tint script, so it too can only be built after the
    // shops' scripts.
    buildGarageCameraRig(c, scripts.paintAndTint);
    buildGarageFrontDesk(c, texts);
    return texts;
}

// Puts the look scripts on a car that has no shop around it. They get the same car parts as in the
// garage, but no counters, menus or input fields are connected.
void attachWorldCarLook(platform::Scene&, const PoliceCarParts& car) {
    // One child object of the car holds all the look scripts, as there are no section panels here
    // to carry them.
    SceneObject& look = car.root->addChild("CarLook");
    auto& paint = look.add<garage::ZarvoColor>();
    paint.araba = car.paint;
    paint.Cam = car.glass;
    auto& spoilers = look.add<garage::Spoilers>();
    for (std::size_t i = 0; i < spoilers.spoiler.size(); ++i) spoilers.spoiler[i] = car.spoilers[i];
    auto& stickers = look.add<garage::Stickers>();
    for (std::size_t i = 0; i < stickers.stickerSets.size(); ++i) stickers.stickerSets[i] = car.stickers[i];
    // The same wiring as in the garage, so this car's beams also get flares if they lack them.
    wireCarLights(look.add<garage::LightColors>(), car);
    auto& plate = look.add<garage::PlateTextField>();
    plate.protext = car.frontPlate;
    plate.protext2 = car.rearPlate;
    look.add<garage::BackWindowTextField>().protext = car.backText;
}

}  // namespace scenes
