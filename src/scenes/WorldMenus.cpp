#include "scenes/WorldMenus.h"

#include <algorithm>
#include <tuple>

#include <string>

#include "core/FinishMenu.h"
#include "core/Genel.h"
#include "core/KeyTables.h"
#include "core/SceneNames.h"
#include "frontend/LanguageOyun.h"
#include "frontend/LanguageTexts.h"
#include "levels/FinishBalance.h"
#include "platform/anim/Animation.h"
#include "platform/input/KeyShortcut.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerOnly.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SideBySide.h"
#include "platform/ui/Text.h"
#include "scenes/LoadingOverlay.h"
#include "scenes/OptionsPanel.h"
#include "scenes/UiParts.h"

namespace scenes {
namespace {

using glm::vec2;
using platform::SceneObject;

using frontend::WorldText;

std::string_view english(WorldText name) { return frontend::text(name).english; }

void track(frontend::LanguageOyun& language, WorldText name, platform::Text& text) {
    language.texts[frontend::slot(name)] = text;
}

// A menu button bound to one Genel operation, its caption one of LanguageOyun's texts.
SceneObject& menuButton(SceneObject& parent, std::string name, WorldText caption, vec2 at, core::Genel& genel,
                        std::string_view operation, frontend::LanguageOyun& language,
                        glm::vec4 color = ui::kButtonColor) {
    ui::ButtonParts b = ui::button(parent, std::move(name), english(caption), at, {560, 130}, color);
    track(language, caption, b.caption);
    ui::onClick(b.object, genel, operation);
    return b.object;
}

// A dimmed full-screen panel with a box and a title. It scrolls where the box does not fit, or,
// given `shrinkTo`, shrinks to fit that many canvas units instead.
SceneObject& menuPanel(SceneObject& canvas, std::string name, WorldText titleText, vec2 boxSize,
                       frontend::LanguageOyun& language, vec2 shrinkTo = {0, 0}) {
    SceneObject& panel = ui::fill(canvas, std::move(name));
    panel.add<platform::Image>().setColor({0, 0, 0, 0.55f});
    if (shrinkTo == vec2(0)) ui::scrolls(panel, boxSize);
    else ui::shrinksToFit(panel, shrinkTo);
    SceneObject& box = ui::panel(panel, "Box", {0, 0}, boxSize).object();
    platform::Text& title =
        ui::label(box, "Title", english(titleText), {0, -boxSize.y / 2 + 110}, {boxSize.x, 140}, 110);
    title.bold = true;
    track(language, titleText, title);
    panel.setActive(false);
    return box;
}

SceneObject& buildDashboard(SceneObject& canvas, core::Genel& genel) {
    SceneObject& dash = ui::fill(canvas, "Dashboard");
    const ui::ButtonParts pauseParts = ui::button(dash, "PauseButton", "II", {1160, -610}, {150, 130});
    ui::iconOnly(pauseParts, "iconPause");
    SceneObject& pause = pauseParts.object;
    ui::pin(pause, ui::Pin::TopRight);
    ui::onClick(pause, genel, "Pause");
    // Esc pauses over the crash and finish menus too, though they cover the button.
    pause.add<platform::KeyShortcut>(core::controls::kPause).worksWhenCovered = true;
    // Below the screen's middle, where the rear-view mirror of the driver's seat never reaches.
    SceneObject& exitCar = ui::button(dash, "ExitCarButton", "EXIT", {1160, -40}, {150, 110}).object;
    ui::pin(exitCar, ui::Pin::Right);
    ui::onClick(exitCar, genel, "ArabadanIn");
    return dash;
}

SceneObject& buildPauseMenu(SceneObject& canvas, core::Genel& genel, frontend::LanguageOyun& language,
                            SceneObject& controlPrompt) {
    SceneObject& box = menuPanel(canvas, "PauseMenu", WorldText::Paused, {1300, 1400}, language);
    SceneObject& resume =
        menuButton(box, "ContinueButton", WorldText::PauseContinue, {0, -440}, genel, "Devam", language);
    ui::onClick(resume, genel, "SiyahEkranOynat");
    ui::onBack(resume);  // Esc opens the pause menu and closes it again
    // INSTANT REPLAY goes between Continue and Retry, at kInstantReplayAt.
    menuButton(box, "RetryButton", WorldText::PauseRetry, {0, -120}, genel, "Retry", language);
    SceneObject& controls =
        ui::button(box, "ControlsButton", english(WorldText::PauseControls), {0, 40}, {560, 130}).object;
    track(language, WorldText::PauseControls, *controls.child("Text")->get<platform::Text>());
    // Re-pick a scheme: the prompt's choices resume the game.
    ui::onClickSwitch(controls, *box.parent(), controlPrompt);
    menuButton(box, "GarageButton", WorldText::PauseGarage, {0, 360}, genel, "Garage", language, ui::kDangerColor);
    ui::ButtonParts sound = ui::button(box, "SoundButton", "Sounds: ON", {-320, 530}, {560, 110});
    ui::onClick(sound.object, genel, "Sound");
    genel.sounds.butontext1 = sound.caption;
    ui::ButtonParts music = ui::button(box, "MusicButton", "Music: ON", {320, 530}, {560, 110});
    ui::onClick(music.object, genel, "Music");
    genel.sounds.butontext2 = music.caption;
    ui::onClick(ui::button(box, "PromoButton", "AD", {560, -590}, {130, 110}, ui::kAccentColor).object, genel,
                "Reklam");
    SceneObject& options = buildOptionsPanel(canvas, *box.parent(), nullptr);
    buildOptionsButton(box, *box.parent(), options, {0, 200}, {560, 130});
    genel.menus.pauseEkran = *box.parent();
    return *box.parent();
}

// The rating prompt's box and the crash menu's stand side by side when a crash opens both: the
// reference canvas holds the two with a gap on any window.
constexpr vec2 kRatePromptSize{1200, 640};
constexpr vec2 kCrashMenuSize{1200, 700};
constexpr float kSideBySideGap = 60;
constexpr float kPromptBesideCrash = (kCrashMenuSize.x + kSideBySideGap) / 2;
constexpr float kCrashBesidePrompt = -(kRatePromptSize.x + kSideBySideGap) / 2;
// Beside the licence check: below the licence card, to the right of its two buttons.
constexpr vec2 kPromptBesideLicence{640, 370};
// The prompt and the menu beside it must show whole at once, so the three shrink to fit any of
// the pairs rather than scroll, all alike so that a pair stays lined up.
constexpr vec2 kSideBySideSize{std::max(kCrashMenuSize.x + kSideBySideGap + kRatePromptSize.x, ui::kDesignCanvas.x),
                               2 * kPromptBesideLicence.y + kRatePromptSize.y};

SceneObject& buildCrashMenu(SceneObject& canvas, core::Genel& genel, frontend::LanguageOyun& language) {
    SceneObject& box = menuPanel(canvas, "CrashMenu", WorldText::Crash, kCrashMenuSize, language, kSideBySideSize);
    box.get<platform::Image>()->setColor({0.35f, 0.04f, 0.04f, 1});
    menuButton(box, "RetryButton", WorldText::CrashRetry, {0, -80}, genel, "Retry", language);
    // WATCH REPLAY between the two, at kWatchReplayOnCrashAt.
    menuButton(box, "GarageButton", WorldText::CrashGarage, {0, 220}, genel, "Garage", language, ui::kDangerColor);
    return *box.parent();
}

SceneObject& buildFinishMenu(SceneObject& canvas, core::Genel& genel, frontend::LanguageOyun& language) {
    // The levels add their buttons between Continue and Garage, and their times between the
    // title and the reward.
    SceneObject& box = menuPanel(canvas, "FinishMenu", WorldText::Great, {1200, 1160}, language);
    // The reward beside the coin, and under it the balance it went into.
    ui::panel(box, "Coin", {-110, -195}, {90, 90}, ui::kAccentColor).sprite = "iconCoin";
    platform::Text& reward = ui::label(box, "Reward", "0", {210, -195}, {500, 110}, 90);
    reward.alignment = platform::TextAnchor::MiddleLeft;
    reward.bold = true;
    reward.setColor(ui::kAccentColor);
    reward.object().setTag(std::string(core::names::kTagLevelCoin));
    platform::Text& balance = ui::label(box, "Balance", "", {0, -100}, {1100, 70}, 52);
    balance.setColor({0.8f, 0.82f, 0.88f, 1});
    box.parent()->add<levels::FinishBalance>().balance = balance;
    menuButton(box, "ContinueButton", WorldText::FinishContinue, {0, 20}, genel, "Continue", language,
               ui::kAccentColor);
    menuButton(box, "GarageButton", WorldText::FinishGarage, {0, 320}, genel, "Garage", language, ui::kDangerColor);
    box.parent()->add<core::FinishMenu>();
    return *box.parent();
}

SceneObject& buildRatePrompt(SceneObject& canvas, core::Genel& genel, SceneObject& crashMenu) {
    SceneObject& panel = ui::fill(canvas, "RatePrompt");
    panel.add<platform::Image>().setColor({0, 0, 0, 0.55f});
    ui::shrinksToFit(panel, kSideBySideSize);
    SceneObject& box = ui::panel(panel, "Box", {0, 0}, kRatePromptSize).object();
    auto& layout = panel.add<platform::SideBySide>();
    layout.dialogueBox = box.get<platform::RectTransform>();
    layout.companions.push_back({crashMenu,
                                 {kPromptBesideCrash, 0},
                                 crashMenu.child("Box")->get<platform::RectTransform>(),
                                 {kCrashBesidePrompt, 0}});
    ui::label(box, "Title", "RATE US", {0, -200}, {1100, 140}, 100).bold = true;
    ui::label(box, "Message", "Enjoying the patrol? Tell us!", {0, -50}, {1100, 100}, 60);
    for (auto [name, caption, at, operation] : {std::tuple{"RateButton", "RATE", vec2{-280, 170}, "RateGame"},
                                                {"LaterButton", "LATER", vec2{280, 170}, "RateDevam"}}) {
        SceneObject& b = ui::button(box, name, caption, at, {480, 130}).object;
        ui::onClick(b, genel, operation);
        ui::onClickShow(b, panel, false);
        if (operation == std::string_view("RateDevam")) ui::onBack(b);
    }
    panel.setActive(false);
    return panel;
}

SceneObject& buildControlPrompt(SceneObject& canvas, frontend::LanguageOyun& language) {
    SceneObject& box = menuPanel(canvas, "ControlPrompt", WorldText::Control, {1800, 800}, language);
    // One type size for the three, small enough for "STEERING WHEEL" on two lines.
    for (auto [name, caption, x] :
         {std::tuple{"Steering", "STEERING WHEEL", -580.f}, {"Arrows", "ARROWS", 0.f}, {"Tilt", "TILT", 580.f}})
        ui::button(box, name, caption, {x, 80}, {520, 260}).caption.fontSize = 88;
    return *box.parent();
}

// Fades from black each time it is shown, then switches itself off; it never blocks a press.
SceneObject& buildBlackScreen(SceneObject& canvas, core::Genel& genel) {
    SceneObject& black = ui::fill(canvas, "SiyahEkran");
    auto& image = black.add<platform::Image>();
    image.setColor({0, 0, 0, 1});
    image.raycastTarget = false;
    auto& fade = black.add<platform::Animation>();
    auto& clip = fade.addClip("Fade", 1.2f);
    clip.track("", platform::AnimatedProperty::ImageColor)
        .key(0, glm::vec4(0, 0, 0, 1))
        .key(1.2f, glm::vec4(0, 0, 0, 0));
    clip.track("", platform::AnimatedProperty::Active).key(0, 1.0f).key(1.2f, 0.0f);
    genel.siyahEkran = fade;
    black.setActive(false);
    return black;
}

}  // namespace

WorldMenuParts buildWorldMenus(SceneObject& canvas, core::Genel& genel, frontend::LanguageOyun& language) {
    SceneObject& controls = ui::fill(canvas, "ControllerButtons");
    SceneObject& equipment = ui::fill(canvas, "ButonlarCanvas");
    SceneObject& character = ui::fill(canvas, "KarakterCanvas");
    character.setActive(false);
    // Later in scene order draws on top: the menus cover the driving controls.
    SceneObject& dashboard = buildDashboard(canvas, genel);
    // What is built in these is worked by touch and the car's own keys, never by the menu focus.
    for (SceneObject* hud : {&controls, &equipment, &character, &dashboard}) {
        hud->add<platform::PointerOnly>();
        ui::shrinksToFit(*hud, ui::kDesignCanvas);
    }
    // Over the driving screen, under the world's own menus: Escape still pauses over them. The
    // licence check shows with the driving controls and the rating prompt, so it fits as they do.
    SceneObject& police = ui::fill(canvas, "PoliceMenus");
    ui::shrinksToFit(police, kSideBySideSize);
    SceneObject& controlPrompt = buildControlPrompt(canvas, language);
    SceneObject& crash = buildCrashMenu(canvas, genel, language);
    SceneObject& finish = buildFinishMenu(canvas, genel, language);
    SceneObject& rate = buildRatePrompt(canvas, genel, crash);
    // Above the crash and finish menus: Escape pauses over them, and Continue goes back to them.
    SceneObject& pause = buildPauseMenu(canvas, genel, language, controlPrompt);
    SceneObject& black = buildBlackScreen(canvas, genel);
    LoadingOverlayParts loading = buildLoadingOverlay(canvas);
    track(language, WorldText::Loading, loading.caption);
    genel.menus.Loading = loading.overlay;
    genel.Dashboard = dashboard;
    genel.ControllerButtons = controls;
    genel.ButonlarCanvas = equipment;
    genel.KarakterCanvas = character;
    return {canvas, dashboard, controls, equipment, police,        character,
            pause,  crash,     finish,   rate,      controlPrompt, black};
}

void placeRatePromptBesideLicenceCheck(const WorldMenuParts& menus, SceneObject& licenceMenu) {
    menus.ratePrompt.get<platform::SideBySide>()->companions.push_back({licenceMenu, kPromptBesideLicence, {}, {0, 0}});
}

}  // namespace scenes
