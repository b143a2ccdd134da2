/*
 * Builds the mission scene's canvas from back to front: the driving layers, the mission panel, the
 * completion band, the pause menu and, last, the loading overlay, so later parts lie over earlier
 * ones. Texts and panels that the mission list and pause scripts work are stored in those scripts.
 * The rest goes back to the caller.
 */
#include "scenes/MissionHud.h"

#include "core/KeyTables.h"
#include "core/PrefsKeys.h"
#include "levels/LevelsOyun.h"
#include "levels/MissionPause.h"
#include "platform/input/KeyShortcut.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerOnly.h"
#include "platform/ui/Text.h"
#include "scenes/LoadingOverlay.h"
#include "scenes/OptionsPanel.h"
#include "scenes/UiParts.h"

namespace scenes {
namespace {

using glm::vec2;
using platform::SceneObject;

// Top left, clear of the pause button in the top right and the driving controls below.
platform::Text& buildMissionPanel(SceneObject& canvas, levels::LevelsOyun& list) {
    // Spans x -1250 to -550 and y -550 to -290 from the canvas centre, with three rows of text 80
    // apart.
    SceneObject& box =
        ui::panel(canvas, "MissionPanel", {-900, -420}, {700, 260}, {0.05f, 0.07f, 0.12f, 0.85f}).object();
    ui::pin(box, ui::Pin::TopLeft);
    platform::Text& name = ui::label(box, "Name", "", {-60, -80}, {560, 80}, 64);
    name.bold = true;
    // The list script gets the name, coin and kill texts; the progress text is returned instead,
    // for the caller to fill.
    list.levelBelirt = name;
    platform::Text& reward = ui::label(box, "Coin", "", {250, -80}, {160, 80}, 60);
    reward.setColor(ui::kAccentColor);
    list.coin = reward;
    list.killedEnemy = ui::label(box, "Kill", "", {0, 0}, {640, 70}, 52);
    return ui::label(box, "Progress", "", {0, 80}, {640, 70}, 52);
}

// The menu is a full-screen dimmed panel, left inactive and handed to the pause script as
// pauseEkran, which needs it to show and hide the menu.
SceneObject& buildPauseMenu(SceneObject& canvas, levels::LevelsOyun& list, levels::MissionPause& pause) {
    SceneObject& panel = ui::fill(canvas, "PauseMenu");
    panel.add<platform::Image>().setColor({0, 0, 0, 0.55f});
    SceneObject& box = ui::panel(panel, "Box", {0, 0}, {1100, 980}).object();
    ui::label(box, "Title", "PAUSED", {0, -370}, {1000, 140}, 110).bold = true;
    // Buttons are 130 high in rows 160 apart: -190 here, 130 and 290 below, which leaves the row
    // at -30 free.
    SceneObject& resume = ui::button(box, "ContinueButton", "RESUME", {0, -190}, {560, 130}).object;
    ui::onClick(resume, pause, "Devam");
    ui::onBack(resume);  // Esc opens the pause menu and closes it again
    // INSTANT REPLAY goes under RESUME, at kMissionInstantReplayAt.
    ui::onClick(ui::button(box, "MenuButton", "MENU", {0, 290}, {560, 130}, ui::kDangerColor).object, list, "MainMenu");
    // The options panel is made on the canvas, not in the box, and after this panel, so it lies
    // over the pause menu.
    buildOptionsButton(box, panel, buildOptionsPanel(canvas, panel, nullptr), {0, 130}, {560, 130});
    pause.pauseEkran = panel;
    panel.setActive(false);
    return panel;
}

}  // namespace

MissionHudParts buildMissionHud(SceneObject& canvas, levels::LevelsOyun& list, levels::MissionPause& pause) {
    SceneObject& controls = ui::fill(canvas, "ControllerButtons");
    SceneObject& equipment = ui::fill(canvas, "ButonlarCanvas");
    SceneObject& dashboard = ui::fill(canvas, "Dashboard");
    SceneObject& pauseButton = ui::button(dashboard, "PauseButton", "II", {1160, -610}, {150, 130}).object;
    ui::onClick(pauseButton, pause, "Pause");
    pauseButton.add<platform::KeyShortcut>(core::controls::kPause).worksWhenCovered = true;
    ui::pin(pauseButton, ui::Pin::TopRight);
    platform::Text& progress = buildMissionPanel(canvas, list);

    SceneObject& complete = ui::fill(canvas, "MissionComplete");
    // Covers y -460 to -140, a strip above the middle of the screen.
    SceneObject& band = ui::panel(complete, "Band", {0, -300}, {2560, 320}, {0, 0, 0, 0.6f}).object();
    platform::Text& completeText = ui::label(band, "Text", "", {0, 0}, {2400, 300}, 120);
    completeText.bold = true;
    completeText.setColor(ui::kAccentColor);
    complete.setActive(false);

    // Only these three layers get this treatment; the mission panel and completion band sit
    // directly on the canvas and keep their own layout.
    for (SceneObject* hud : {&controls, &equipment, &dashboard}) {
        hud->add<platform::PointerOnly>();
        ui::shrinksToFit(*hud, ui::kDesignCanvas);
    }
    SceneObject& pauseMenu = buildPauseMenu(canvas, list, pause);
    list.loading = buildLoadingOverlay(canvas).overlay;
    // Filled by position: five of the seven are scene objects, so swapping two of them would still
    // compile.
    return {dashboard, controls, equipment, progress, complete, completeText, pauseMenu};
}

}  // namespace scenes
