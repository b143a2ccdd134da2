/*
 * Builds the mission menu scene and adds the button on the garage's main menu that leads to it.
 * Both places carry a MissionMenu component: in the menu scene it answers PLAY and BACK, on the
 * main menu it answers MISSIONS. The components are created before the interface, then handed the
 * labels and the loading overlay as these are built. Clicks name their handler by a string, which
 * must stay in step with the names MissionMenu answers to.
 */
#include "scenes/MissionMenuScene.h"

#include "core/Garage.h"
#include "core/PrefsKeys.h"
#include "diagnostics/FpsBelirt.h"
#include "frontend/LanguageArayuz.h"
#include "levels/MissionCoinsReadout.h"
#include "levels/MissionMenu.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Reflow.h"
#include "platform/ui/Text.h"
#include "scenes/GarageMenus.h"
#include "scenes/LoadingOverlay.h"
#include "scenes/UiParts.h"

namespace scenes {

using platform::SceneObject;

void buildMissionMenuScene(platform::Scene& scene) {
    SceneObject& scripts = scene.create("MenuScripts");
    scripts.add<diagnostics::FpsBelirt>();
    // Feeds two texts, coin in the title bar and coin2 on the card; both are assigned further
    // down, once the labels exist.
    auto& coins = scripts.add<levels::MissionCoinsReadout>();
    auto& menu = scripts.add<levels::MissionMenu>();
    scripts.add<frontend::LanguageArayuz>();
    SceneObject& camera = scene.create("MenuCamera");
    camera.setTag(platform::Camera::kMainCameraTag);
    camera.add<platform::Camera>().clearColor = {0.05f, 0.08f, 0.16f, 1};
    auto& music = scene.create("Music").add<platform::SoundSource>();
    music.clip = "music";
    music.bus = platform::SoundBus::Music;
    music.loop = true;
    music.playOnAwake = true;
    music.setVolume(0.3f);

    SceneObject& canvas = scene.create("MenuCanvas");
    canvas.add<platform::Canvas>();
    SceneObject& box = ui::panel(canvas, "Box", {0, 0}, {1500, 1100}).object();
    // Positions are offsets from the parent's centre with y growing downwards: the box reaches
    // from -550 to 550, so the title at -430, 160 high, ends 40 below its top edge.
    ui::label(box, "Title", "MISSIONS", {0, -430}, {1400, 160}, 130).bold = true;
    // The total in the title bar and again on the card, as the mission list keeps it. Where the
    // garage shows the player's coins, this bar is labelled: these are the missions' own.
    SceneObject& bar = ui::panel(canvas, "CoinBar", {940, -590}, {520, 150}, {0.02f, 0.03f, 0.06f, 1}).object();
    ui::pin(bar, ui::Pin::TopRight);
    platform::Text& barLabel = ui::label(bar, "CoinsLabel", "Mission coins", {0, -42}, {500, 50}, 40);
    barLabel.setColor({0.75f, 0.78f, 0.85f, 1});
    ui::panel(bar, "CoinIcon", {-190, 22}, {60, 60}, ui::kAccentColor).sprite = "iconCoin";
    coins.coin = ui::label(bar, "Coins", "0", {40, 22}, {360, 80}, 60);
    ui::label(box, "CoinsLabel", "Mission coins", {-200, -230}, {600, 100}, 64);
    platform::Text& total = ui::label(box, "Coins", "0", {250, -230}, {400, 100}, 80);
    total.bold = true;
    total.setColor(ui::kAccentColor);
    coins.coin2 = total;
    // Starts blank; the text is left to MissionMenu, which gets the label here.
    menu.nextMission = ui::label(box, "Next", "", {0, -60}, {1400, 110}, 72);
    const ui::ButtonParts play = ui::button(box, "PlayButton", "PLAY", {0, 170}, {600, 170}, ui::kAccentColor);
    ui::onClick(play.object, menu, "Play");
    const ui::ButtonParts back = ui::button(box, "BackButton", "BACK", {0, 380}, {440, 130});
    ui::onClick(back.object, menu, "Back");
    ui::onBack(back.object);
    menu.loading = buildLoadingOverlay(canvas).overlay;
}

void addMissionsButton(SceneObject& mainMenu, core::Garage& garage) {
    auto& menu = mainMenu.add<levels::MissionMenu>();
    // Shares the garage's overlay instead of building a second one. It is assigned here and now,
    // so garage.loading must be set before this call.
    menu.loading = garage.loading;
    // Above GARAGE in the right-hand column, clear of what the main menu already places there.
    const ui::ButtonParts button = ui::button(mainMenu, "MissionsButton", "MISSIONS", {960, 50}, {440, 130});
    ui::pin(button.object, ui::Pin::BottomRight);  // with the column's GARAGE and PLAY
    // The result of get is dereferenced at once, so the main menu must already have its Reflow.
    // The shift is the right-hand column's own constant, which keeps this button in line with its
    // neighbours on compact screens.
    ui::movesWhenCompact(*mainMenu.get<platform::Reflow>(), button.object, kRightColumnCompactBy);
    ui::onClick(button.object, menu, "OpenMenu");
}

}  // namespace scenes
