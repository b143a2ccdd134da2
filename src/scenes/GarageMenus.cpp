#include "scenes/GarageMenus.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Garage.h"
#include "frontend/Language.h"
#include "frontend/LanguageTexts.h"
#include "platform/anim/Animation.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Reflow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/GarageSectionSlides.h"
#include "scenes/LoadingOverlay.h"
#include "scenes/OptionsPanel.h"
#include "scenes/UiParts.h"

namespace scenes {
namespace {

using glm::vec2;
using platform::SceneObject;

using frontend::GarageText;

// A button whose caption Language puts in the chosen language; the scene shows English until
// Language runs.
ui::ButtonParts textButton(SceneObject& parent, std::string name, GarageText caption, vec2 at,
                           frontend::Language& language, vec2 size = {440, 130}, glm::vec4 color = ui::kButtonColor) {
    ui::ButtonParts b = ui::button(parent, std::move(name), frontend::text(caption).english, at, size, color);
    language.texts[frontend::slot(caption)] = b.caption;
    return b;
}

// Main menu buttons bound to one Garage operation each. Where the menu is compact, the bottom row
// wraps: MORE and the two small buttons go up into a second row above LANGUAGE and RATE US, and
// both rows go a little down, into the margin the design leaves there, to make room below the
// title for the cross-promotion row.
constexpr float kBottomRowsDown = 60;
constexpr float kSecondRow = -140 + kBottomRowsDown;
struct MenuButton {
    std::string_view name;
    GarageText caption;
    std::string_view operation;
    vec2 at;
    ui::Pin pin;
    vec2 compactBy = {0, 0};
};
// clang-format off
constexpr MenuButton kMainButtons[] = {
    {"GarageButton", GarageText::Garage, "GarageON", {960, 330}, ui::Pin::BottomRight, kRightColumnCompactBy},
    {"RateButton", GarageText::RateUs, "RateGame", {-560, 590}, ui::Pin::BottomLeft, {0, kBottomRowsDown}},
    {"MoreButton", GarageText::More, "MoreGames", {-100, 590}, ui::Pin::BottomLeft, {-920, kSecondRow}},
    {"QuitButton", GarageText::Quit, "ExitGame", {-1020, -600}, ui::Pin::TopLeft, {0, -50}},
};
// clang-format on

// Three over two; where the menu is compact, two, two and one, clear of BACK and PLAY below and of
// the coin balance above.
struct ModeButton {
    std::string_view name;
    GarageText caption;
    std::string_view operation;
    vec2 at;
    vec2 compactAt;
};
// clang-format off
constexpr ModeButton kModeButtons[] = {
    {"FreeMapButton", GarageText::FreeMap, "StartFreeDrive", {-780, -120}, {-340, -178}},
    {"RaceTrackButton", GarageText::RaceTrack, "StartRaceTrack", {0, -120}, {340, -178}},
    {"RampsButton", GarageText::Ramps, "StartStunt", {780, -120}, {-340, 60}},
    {"ParkingButton", GarageText::Parking, "StartParking", {-400, 160}, {340, 60}},
    {"CheckpointButton", GarageText::Checkpoint, "StartCheckpoint", {400, 160}, {0, 298}},
};
// clang-format on

// The tabs of the garage menu, in GarageSection order.
struct SectionTab {
    std::string_view tab;
    std::string_view panel;
    std::optional<GarageText> text;  // none: the caption below instead, not Language's
    std::string_view icon;
    std::string_view caption = {};
};
// clang-format off
constexpr std::array<SectionTab, kGarageSectionCount> kSectionTabs = {{
    {"PaintTab", "PaintPanel", GarageText::Paint, "iconPaint"},
    {"WindowTab", "WindowPanel", GarageText::Window, "iconTint"},
    {"SpoilersTab", "SpoilersPanel", GarageText::Spoilers, "iconSpoiler"},
    {"WheelsTab", "WheelsPanel", GarageText::Wheels, "iconWheel"},
    {"PlateTab", "PlatePanel", GarageText::Plate, "iconPlate"},
    {"StickersTab", "StickersPanel", GarageText::Stickers, "iconSticker"},
    {"CamberTab", "CamberPanel", GarageText::Camber, "iconCamber"},
    {"BackTextTab", "BackTextPanel", GarageText::BackText, "iconText"},
    {"LightsTab", "LightsPanel", GarageText::Lights, "iconLight"},
    {"CharacterTab", "CharacterPanel", std::nullopt, "iconPerson", "CHARACTER"},
}};
// clang-format on

constexpr vec2 kMenuButtonSize{440, 130};
// The garage menu's tabs: one column, or, where the menu is compact, two of five with BACK below.
constexpr float kTabPitch = 118;
constexpr int kTabsPerCompactColumn = 5;
constexpr vec2 kCompactTabs{-1060, -354};  // the first tab
constexpr float kCompactColumnPitch = 420;
constexpr vec2 kCompactBackAt{-1060, 250};
constexpr float kTransitionSeconds = 0.35f;
constexpr float kSlideSeconds = 0.3f;
// How far right of its place a section panel rests: off the screen at any aspect up to 32:9, and
// near enough that its slide is seen.
constexpr float kOutOfView = 2400;
// A section panel's close button: beside its top left corner, clear of what the shops put in it.
constexpr vec2 kCloseAt{-560, -520};
constexpr vec2 kCloseSize{110, 110};
// Where the section panels show: right of the garage menu's tabs, from below the banner's band to
// the screen's foot; compact, from below the coin balance, and narrower (GarageSectionLayout).
constexpr float kSectionsRightEdge = 60;
constexpr float kSectionsTop = 140;
constexpr float kCompactSectionsTop = 290;

// The game's logo: a police badge, the light bar's red and blue, the name in the heavy weight and
// the subtitle in the regular one.
SceneObject& titleLogo(SceneObject& main, std::string name, std::string_view subtitle) {
    // Both language versions are built at the same place and size, so just one of them should be
    // active at a time.
    SceneObject& logo = ui::element(main, std::move(name), {-760, -380}, {1000, 200});
    ui::pin(logo, ui::Pin::TopLeft);
    platform::Image& badge = ui::panel(logo, "Badge", {-290, -5}, {160, 190}, ui::kButtonColor);
    badge.sprite = "shield";
    badge.shadow = 0;
    ui::panel(badge.object(), "Star", {0, -8}, {90, 90}, ui::kAccentColor).sprite = "iconSticker";
    ui::panel(logo, "BarRed", {-40, -120}, {200, 30}, ui::kDangerColor).shadow = 0;
    ui::panel(logo, "BarBlue", {180, -120}, {200, 30}, {0.2f, 0.45f, 1, 1}).shadow = 0;
    // The bars are found again by the names given above; a renamed bar would give a null pointer
    // here.
    for (SceneObject* o : {&badge.object(), logo.child("BarRed"), logo.child("BarBlue")})
        o->get<platform::Image>()->raycastTarget = false;  // art, not a control
    ui::label(logo, "Title", "DEVRIYE", {80, -30}, {800, 140}, 130).bold = true;
    ui::label(logo, "Subtitle", subtitle, {80, 80}, {800, 80}, 60);
    return logo;
}

void fillMainMenu(SceneObject& main, core::Garage& garage, frontend::Language& language, SceneObject& modeSelect) {
    platform::Reflow& compact = *main.get<platform::Reflow>();
    // Title art that differs by language: one group each; compact, nearer QUIT.
    SceneObject& en = titleLogo(main, "TitleEN", "Police Patrol");
    SceneObject& tr = titleLogo(main, "TitleTR", "Polis Devriyesi");
    tr.setActive(false);
    language.EN = en;
    language.TR = tr;
    for (SceneObject* logo : {&en, &tr}) ui::movesWhenCompact(compact, *logo, {0, -70});

    for (const MenuButton& b : kMainButtons) {
        SceneObject& o = textButton(main, std::string(b.name), b.caption, b.at, language).object;
        ui::pin(o, b.pin);
        ui::onClick(o, garage, b.operation);
        if (b.compactBy != vec2(0)) ui::movesWhenCompact(compact, o, b.compactBy);
    }
    const ui::ButtonParts playParts =
        textButton(main, "PlayButton", GarageText::Play, {960, 560}, language, {560, 170}, ui::kAccentColor);
    ui::icon(playParts, "iconPlay");
    SceneObject& play = playParts.object;
    ui::pin(play, ui::Pin::BottomRight);
    ui::movesWhenCompact(compact, play, kRightColumnCompactBy);
    ui::onClick(play, garage, "APlay");
    ui::onClickSwitch(play, main, modeSelect);
    SceneObject& lang = textButton(main, "LanguageButton", GarageText::Language, {-1020, 590}, language).object;
    ui::pin(lang, ui::Pin::BottomLeft);
    ui::movesWhenCompact(compact, lang, {0, kBottomRowsDown});
    ui::onClick(lang, language, "languageChange");
    SceneObject& social = ui::button(main, "SocialButton", "@", {300, 590}, {150, 130}).object;
    ui::pin(social, ui::Pin::BottomLeft);
    ui::onClick(social, garage, "Instagram");
    ui::movesWhenCompact(compact, social, {-1005, kSecondRow});
    SceneObject& promo = ui::button(main, "PromoButton", "AD", {480, 590}, {150, 130}, ui::kDangerColor).object;
    ui::pin(promo, ui::Pin::BottomLeft);
    ui::onClick(promo, garage, "ReklamAds");
    ui::movesWhenCompact(compact, promo, {-1015, kSecondRow});
}

// The least a level list keeps its title, its grid of levels and its BACK button apart in: the
// grid's width, the design's full height.
constexpr vec2 kLevelListSize{2050, 1440};

// A level list panel; `backText` is its BACK caption's Language text, or none for a caption that
// stays as built.
SceneObject& buildLevelList(SceneObject& canvas, std::string name, std::string_view title,
                            std::optional<GarageText> backText, frontend::Language& language) {
    SceneObject& list = ui::fill(canvas, std::move(name));
    list.add<platform::Image>().setColor(ui::kPanelColor);
    ui::scrolls(list, kLevelListSize);
    // Below the banner at the top of the screen.
    platform::Text& heading = ui::label(list, "Title", title, {0, -470}, {1400, 140}, 100);
    heading.bold = true;
    ui::pin(heading.object(), ui::Pin::Top);
    // The level buttons are laid out in here by the level list.
    ui::element(list, "Levels", {0, 20}, {2200, 1000});
    const vec2 backAt{-1000, 600};
    const ui::ButtonParts backParts = backText ? textButton(list, "BackButton", *backText, backAt, language)
                                               : ui::button(list, "BackButton", "BACK", backAt);
    ui::icon(backParts, "iconBack");
    SceneObject& back = backParts.object;
    ui::pin(back, ui::Pin::BottomLeft);
    ui::onBack(back);
    ui::onClickShow(back, list, false);
    list.setActive(false);
    return list;
}

void fillModeSelect(SceneObject& modes, SceneObject& main, core::Garage& garage, frontend::Language& language,
                    SceneObject& parkingList, SceneObject& checkpointList) {
    modes.add<platform::Image>().setColor({0, 0, 0, 0.55f});
    platform::Reflow& compact = ui::compactsToFit(modes);
    for (const ModeButton& b : kModeButtons) {
        SceneObject& o = textButton(modes, std::string(b.name), b.caption, b.at, language, {640, 220}).object;
        ui::onClick(o, garage, b.operation);
        ui::movesWhenCompact(compact, o, b.compactAt - b.at);
    }
    ui::onClickShow(*modes.child("ParkingButton"), parkingList, true);
    ui::onClickShow(*modes.child("CheckpointButton"), checkpointList, true);
    const ui::ButtonParts back = textButton(modes, "BackButton", GarageText::ModesBack, {-1000, 600}, language);
    ui::pin(back.object, ui::Pin::BottomLeft);
    ui::backTo(back, modes, main);
    const ui::ButtonParts playParts = textButton(modes, "PlayButton", GarageText::ModesPlay, {1000, 600}, language,
                                                 kMenuButtonSize, ui::kAccentColor);
    ui::icon(playParts, "iconPlay");
    SceneObject& play = playParts.object;
    ui::pin(play, ui::Pin::BottomRight);
    ui::onClick(play, garage, "BaslatOyunu");
    modes.setActive(false);
}

// What the section panels scroll in: at the screen's right edge, stretched over its height less
// the insets. Compact, only its size changes, about its bottom right corner, for the section
// animations (GarageCameraRig) move and scale it from its place as built.
SceneObject& buildSections(SceneObject& menus) {
    SceneObject& sections = menus.addChild("Sections");
    auto& rect = sections.add<platform::RectTransform>();
    rect.anchorMin = {1, 0};
    rect.anchorMax = {1, 1};
    rect.pivot = {1, 1};
    const float margin = rect.canvas()->margin();
    rect.anchoredPosition = {-kSectionsRightEdge, -margin};
    rect.sizeDelta = {kSectionPanelSize.x, -(kSectionsTop + margin)};
    auto& compact = sections.add<platform::Reflow>();
    compact.room = ui::kDesignCanvas;
    compact.narrowSize = {kCompactSectionPanelWidth, -(kCompactSectionsTop + margin)};
    return sections;
}

// A section panel at rest: out of view to the right of the screen, with its two slides. It
// scrolls where the screen shows less of it than it holds, and the slides move it as it scrolls.
SceneObject& sectionPanel(SceneObject& sections, std::string name) {
    SceneObject& panel = ui::element(sections, std::move(name), {0, 0}, kSectionPanelSize);
    panel.add<platform::ScrollView>().smallestSize = kSectionPanelSize;
    auto& rect = *panel.get<platform::RectTransform>();
    const glm::vec3 home{rect.anchoredPosition, 0};
    const glm::vec3 away = home + glm::vec3(kOutOfView, 0, 0);
    rect.anchoredPosition = away;
    auto& slides = panel.add<platform::Animation>();
    slides.playAutomatically = false;
    slides.addClip(GarageSectionSlides::kSlideIn, kSlideSeconds)
        .track("", platform::AnimatedProperty::AnchoredPosition)
        .key(0, away)
        .key(kSlideSeconds, home);
    slides.addClip(GarageSectionSlides::kSlideOut, kSlideSeconds)
        .track("", platform::AnimatedProperty::AnchoredPosition)
        .key(0, home)
        .key(kSlideSeconds, away);
    return panel;
}

// Binds a function instead of an operation name, because opening a section needs its index and a
// name alone cannot carry it.
void onClickSlide(SceneObject& button, GarageSectionSlides& slides, std::string label, std::function<void()> slide) {
    button.get<platform::Button>()->bindings().bindHandler(platform::PointerEventType::Click, slides, std::move(label),
                                                           std::move(slide));
}

// Returns the menu's BACK button. The section panels go below `sections`, which stays active
// while the menu itself is switched on and off.
SceneObject& fillGarageMenu(SceneObject& g, SceneObject& sections, core::Garage& garage, frontend::Language& language,
                            std::array<GarageSectionSlot, kGarageSectionCount>& slots) {
    auto& slides = sections.add<GarageSectionSlides>();
    platform::Reflow& compact = ui::compactsToFit(g);
    for (std::size_t i = 0; i < kSectionTabs.size(); ++i) {
        const SectionTab& t = kSectionTabs[i];
        const int n = static_cast<int>(i);
        const vec2 at{-1060, -560 + kTabPitch * static_cast<float>(n)};
        // NOLINTNEXTLINE(bugprone-integer-division): the column index is meant to floor
        const vec2 compactAt = kCompactTabs + vec2(kCompactColumnPitch * static_cast<float>(n / kTabsPerCompactColumn),
                                                   kTabPitch * static_cast<float>(n % kTabsPerCompactColumn));
        const ui::ButtonParts tabParts = t.text ? textButton(g, std::string(t.tab), *t.text, at, language, {400, 108})
                                                : ui::button(g, std::string(t.tab), t.caption, at, {400, 108});
        ui::icon(tabParts, t.icon);
        SceneObject& tab = tabParts.object;
        ui::pin(tab, ui::Pin::Left);
        ui::movesWhenCompact(compact, tab, compactAt - at);
        SceneObject& panel = sectionPanel(sections, std::string(t.panel));
        slides.panels[i] = *panel.get<platform::Animation>();
        onClickSlide(tab, slides, "slide in " + std::string(t.panel), [&slides, i] { slides.open(i); });
        // Built before the shops fill the panel, so a dialogue they open over it covers it.
        SceneObject& close = ui::button(panel, "CloseButton", "X", kCloseAt, kCloseSize, ui::kDangerColor).object;
        ui::onBack(close);
        onClickSlide(close, slides, "slide out " + std::string(t.panel), [&slides] { slides.closeAll(); });
        slots[i] = {tab, panel, close};
    }
    const vec2 backAt{-1060, 620};
    const ui::ButtonParts backParts =
        textButton(g, "BackButton", GarageText::SectionsBack, backAt, language, {400, 115}, ui::kDangerColor);
    ui::icon(backParts, "iconBack");
    SceneObject& back = backParts.object;
    ui::pin(back, ui::Pin::Left);
    ui::movesWhenCompact(compact, back, kCompactBackAt - backAt);
    ui::onBack(back);
    onClickSlide(back, slides, "slide out the sections", [&slides] { slides.closeAll(); });
    ui::onClick(back, garage, "MenuBack");
    g.setActive(false);
    return back;
}

SceneObject& buildCoinDisplay(SceneObject& canvas, core::Garage& garage) {
    constexpr vec2 kSize{480, 120};
    SceneObject& box = ui::panel(canvas, "CoinPanel", {1000, -620}, kSize).object();
    ui::pin(box, ui::Pin::TopRight);
    // Always at full scale; compact, below the banner's band, as the garage's menus are.
    auto& compact = box.add<platform::Reflow>();
    compact.room = ui::kDesignCanvas;
    compact.narrowSize = kSize;
    ui::movesWhenCompact(compact, box, kCoinsCompactBy);
    ui::panel(box, "Coin", {-170, 0}, {80, 80}, ui::kAccentColor).sprite = "iconCoin";
    platform::Text& amount = ui::label(box, "CoinText", "0", {40, 0}, {340, 110}, 64);
    amount.bold = true;
    garage.coinText = amount;
    return box;
}

// The two transitions: into the garage menu (on the canvas) and back to the main menu (on Menus).
void buildTransitions(SceneObject& canvas, SceneObject& menus, core::Garage& garage) {
    // Track paths start at the object that owns the animation: from the canvas they begin with
    // "Menus/", while the clip on Menus uses the bare child names. Renaming a menu means changing
    // these strings too.
    auto& in = canvas.add<platform::Animation>();
    in.playAutomatically = false;
    auto& toGarage = in.addClip("GarageIn", kTransitionSeconds);
    // An Active key of 0 switches an object off and 1 switches it on. Both changes happen at time
    // 0, so the old menu is gone before the new one moves.
    toGarage.track("Menus/MainMenu", platform::AnimatedProperty::Active).key(0, 0.0f);
    toGarage.track("Menus/GarageMenu", platform::AnimatedProperty::Active).key(0, 1.0f);
    // The garage menu starts 900 to the left and reaches its place after 0.35 seconds.
    toGarage.track("Menus/GarageMenu", platform::AnimatedProperty::AnchoredPosition)
        .key(0, glm::vec3(-900, 0, 0))
        .key(kTransitionSeconds, glm::vec3(0));
    garage.garageAnim = in;

    auto& out = menus.add<platform::Animation>();
    out.playAutomatically = false;
    auto& toMenu = out.addClip("MenuIn", kTransitionSeconds);
    toMenu.track("GarageMenu", platform::AnimatedProperty::Active).key(0, 0.0f);
    toMenu.track("MainMenu", platform::AnimatedProperty::Active).key(0, 1.0f);
    // The main menu rises from 400 below its place, y growing downwards.
    toMenu.track("MainMenu", platform::AnimatedProperty::AnchoredPosition)
        .key(0, glm::vec3(0, 400, 0))
        .key(kTransitionSeconds, glm::vec3(0));
    garage.menuAnim = out;
}

// A notice for players who use Turkish. Its texts are written in that language directly and have
// no Language number, so they do not change with the setting.
SceneObject& buildTurkishNotice(SceneObject& canvas) {
    SceneObject& notice = ui::fill(canvas, "TurkceBildiri");
    notice.add<platform::Image>().setColor({0, 0, 0, 0.6f});
    SceneObject& box = ui::panel(notice, "Box", {0, 0}, {1500, 700}).object();
    ui::label(box, "Title", "BİLGİ", {0, -230}, {1400, 120}, 90).bold = true;
    ui::label(box, "Message", "Oyunu Türkçe oynuyorsun. Dili menüdeki DIL düğmesiyle değiştirebilirsin.", {0, -30},
              {1400, 200}, 54);
    SceneObject& ok = ui::button(box, "OkButton", "TAMAM", {0, 230}).object;
    // The back key and the button both dismiss the notice.
    ui::onBack(ok);
    ui::onClickShow(ok, notice, false);
    notice.setActive(false);
    return notice;
}

}  // namespace

GarageMenuParts buildGarageMenus(platform::Scene& scene, core::Garage& garage, frontend::Language& language) {
    SceneObject& canvas = scene.create("GarageCanvas");
    canvas.add<platform::Canvas>();
    SceneObject& menus = ui::fill(canvas, "Menus");
    // Groups in the corners round the car, with the car to be seen between them: the menus take a
    // tighter layout where they would not fit; the section panels scroll.
    SceneObject& main = ui::fill(menus, "MainMenu");
    ui::compactsToFit(main);
    SceneObject& modes = ui::fill(menus, "ModeSelect");
    SceneObject& garageMenu = ui::fill(menus, "GarageMenu");
    SceneObject& sectionPanels = buildSections(menus);
    buildCoinDisplay(canvas, garage);
    SceneObject& parkingList = buildLevelList(canvas, "ParkingLevels", "PARKING", GarageText::ParkingBack, language);
    SceneObject& checkpointList = buildLevelList(canvas, "CheckpointLevels", "CHECKPOINT", std::nullopt, language);
    garage.ParkingLevels = parkingList;
    garage.CheckpointLevels = checkpointList;
    fillMainMenu(main, garage, language, modes);
    SceneObject& options = buildOptionsPanel(canvas, main, &language);
    SceneObject& optionsButton = buildOptionsButton(main, main, options, {960, 190}, {440, 110});  // above GARAGE
    ui::pin(optionsButton, ui::Pin::BottomRight);
    ui::movesWhenCompact(*main.get<platform::Reflow>(), optionsButton, kRightColumnCompactBy);
    fillModeSelect(modes, main, garage, language, parkingList, checkpointList);
    std::array<GarageSectionSlot, kGarageSectionCount> sections;
    SceneObject& back = fillGarageMenu(garageMenu, sectionPanels, garage, language, sections);
    GarageMenuParts result{canvas, main, garageMenu, *main.child("GarageButton"), back, garage.coinText, sections};
    buildTransitions(canvas, menus, garage);
    garage.TurkceBildiri = buildTurkishNotice(canvas);
    garage.loading = buildLoadingOverlay(canvas).overlay;
    return result;
}

}  // namespace scenes
