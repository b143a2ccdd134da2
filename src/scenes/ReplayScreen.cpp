/*
 * Builds the replay camera, the replay screen with its strip of controls, and the menu buttons
 * that lead into the viewer. The camera comes first, since the drag area, the held keys and the
 * viewer all refer to it. Strip buttons call the viewer by operation name, held keys and drags go
 * straight to the camera, and the buttons in the pause, finish and crash menus go through a
 * ReplayMenu placed on the screen. Camera and screen both start switched off.
 */
#include "scenes/ReplayScreen.h"

#include <string>

#include "core/KeyTables.h"
#include "core/ReplayMenu.h"
#include "core/ReplayViewer.h"
#include "platform/input/KeyShortcut.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/SceneParts.h"
#include "scenes/UiParts.h"
#include "scenes/WorldMenus.h"
#include "vehicle/ReplayCamera.h"

namespace scenes {
namespace {

using glm::vec2;
using platform::SceneObject;
namespace controls = core::controls;

constexpr vec2 kStripSize{2460, 300};
// y grows downwards from the centre, with the bottom edge at 720: 720 - 150 - 20 = 550 puts the
// strip's centre where 20 units stay free beneath it.
constexpr vec2 kStripAt{0, 720 - kStripSize.y / 2 - 20};
constexpr vec2 kButtonSize{310, 120};
constexpr float kButtonsY = 70;
constexpr float kKeyCapSize = 34;
// The replay camera's depth: drawn after the world's other views (a bust's close-up among them).
constexpr float kOverEveryView = 10;

// One row of the strip's table. The operation is a name on the viewer, and the row order is the
// order from left to right.
struct StripButton {
    const char* name;
    const char* caption;
    const char* operation;
    const platform::KeyBinding* key;  // null: the menus' Back
};
// clang-format off
constexpr StripButton kButtons[] = {
    {"SeekBackButton", "<< 5 s", "SeekBack", &controls::kReplaySeekBack},
    {"PauseButton", "PAUSE", "PlayPause", &controls::kReplayPause},
    {"SeekForwardButton", "5 s >>", "SeekForward", &controls::kReplaySeekForward},
    {"SlowerButton", "SLOWER", "Slower", &controls::kReplaySlower},
    {"FasterButton", "FASTER", "Faster", &controls::kReplayFaster},
    {"CameraButton", "CAMERA", "NextCamera", &controls::kReplayCamera},
    {"BackButton", "BACK", "Leave", nullptr},
};
// clang-format on

struct HeldKey {
    const char* name;
    const platform::KeyBinding& key;
    vehicle::ReplayCamera::Direction direction;
};
// clang-format off
const HeldKey kHeldKeys[] = {
    {"ForwardKey", controls::kReplayForward, vehicle::ReplayCamera::Forward},
    {"BackKey", controls::kReplayBack, vehicle::ReplayCamera::Back},
    {"LeftKey", controls::kReplayLeft, vehicle::ReplayCamera::Left},
    {"RightKey", controls::kReplayRight, vehicle::ReplayCamera::Right},
    {"UpKey", controls::kReplayUp, vehicle::ReplayCamera::Up},
    {"DownKey", controls::kReplayDown, vehicle::ReplayCamera::Down},
};
// clang-format on

vehicle::ReplayCamera& buildCamera(platform::Scene& scene, SceneObject& car, platform::Camera& chaseCamera,
                                   vehicle::ZarvoCamera* carViews) {
    SceneObject& o = scene.create("ReplayCamera");
    auto& camera = o.add<platform::Camera>();
    // The lens settings are copied from the chase camera as it stands at build time, so that view
    // must be set up before this runs.
    camera.setFieldOfView(chaseCamera.fieldOfView());
    camera.minHorizontalFieldOfView = chaseCamera.minHorizontalFieldOfView;
    camera.setFarClip(chaseCamera.farClip());
    camera.depth = kOverEveryView;
    camera.setEnabled(false);
    auto& replay = o.add<vehicle::ReplayCamera>();
    replay.car = car;
    // Scenes without the car's views pass null, and the field is then left unset.
    if (carViews) replay.carViews = *carViews;
    replay.chaseCamera = chaseCamera;
    return replay;
}

// Keys alone, no place on the screen: held, they move the camera.
void buildHeldKeys(SceneObject& screen, vehicle::ReplayCamera& camera) {
    for (const HeldKey& k : kHeldKeys) {
        SceneObject& o = addEmpty(screen, k.name, {0, 0, 0});
        auto& bindings = o.add<platform::EventBindings>();
        // Copied out so that the handlers capture the value, not the loop's reference. The camera
        // is captured by reference and has to outlive these bindings.
        const auto direction = k.direction;
        bindings.bindHandler(platform::PointerEventType::PressBegin, camera, k.name,
                             [&camera, direction] { camera.hold(direction, true); });
        bindings.bindHandler(platform::PointerEventType::PressEnd, camera, k.name,
                             [&camera, direction] { camera.hold(direction, false); });
        // Movement needs both the press and the release: the first handler starts a direction and
        // the second stops it, which a plain click could not do.
        o.add<platform::KeyShortcut>(k.key).hold = true;
    }
}

// The screen above the strip takes the pointer's drags for the orbit and free views.
void buildDragArea(SceneObject& screen, vehicle::ReplayCamera& camera) {
    SceneObject& area = ui::fill(screen, "DragArea");
    // Fully transparent, but still an image, so the pointer has something to hit across the whole
    // screen.
    area.add<platform::Image>().setColor({0, 0, 0, 0});
    auto& bindings = area.add<platform::EventBindings>();
    bindings.bindHandler(platform::PointerEventType::Drag, camera, "ReplayCamera.drag", [&camera] {
        // The handler receives no arguments, so the movement is read from the event being
        // dispatched; with no current event the drag is ignored.
        if (const platform::PointerEvent* e = camera.scene().system<platform::EventSystem>().currentEvent())
            camera.drag(e->delta);
    });
}

// The menus' ways into the viewer, in the places they keep free.
void buildReplayButtons(SceneObject& screen, const ReplayScreenWiring& w, core::ReplayViewer& viewer) {
    auto& menu = screen.add<core::ReplayMenu>();
    menu.viewer = viewer;
    menu.car = w.car;
    menu.pauseMenu = w.pauseMenu;
    // The finish and crash menus are optional. A null one leaves its field unset here and its row
    // is skipped in the loop below.
    if (w.finishMenu) menu.finishMenu = *w.finishMenu;
    if (w.crashMenu) menu.crashMenu = *w.crashMenu;
    struct Place {
        SceneObject* menu;
        const char* name;
        const char* caption;
        vec2 at;
        const char* operation;
    };
    const Place places[] = {{&w.pauseMenu, "InstantReplayButton", "INSTANT REPLAY", w.instantReplayAt, "InstantReplay"},
                            {w.finishMenu, "WatchReplayButton", "WATCH REPLAY", kWatchReplayOnFinishAt, "WatchReplay"},
                            {w.crashMenu, "WatchReplayButton", "WATCH REPLAY", kWatchReplayOnCrashAt, "WatchReplay"}};
    // Every menu passed in must have a child named "Box", since the result of the lookup is used
    // without a check.
    for (const Place& p : places)
        if (p.menu)
            ui::onClick(ui::button(*p.menu->child("Box"), p.name, p.caption, p.at, kReplayButtonSize).object, menu,
                        p.operation);
}

}  // namespace

core::ReplayViewer& buildReplayScreen(platform::Scene& scene, const ReplayScreenWiring& wiring) {
    vehicle::ReplayCamera& camera = buildCamera(scene, wiring.car, wiring.chaseCamera, wiring.carViews);
    SceneObject& screen = ui::fill(wiring.canvas, "ReplayScreen");
    ui::shrinksToFit(screen, ui::kDesignCanvas);
    // Added before the strip, so the strip lies over it and dragging the seek bar does not also
    // turn the camera.
    buildDragArea(screen, camera);
    auto& viewer = screen.add<core::ReplayViewer>();
    viewer.screen = screen;
    viewer.camera = camera;
    // Each pointer is dereferenced, so the list must not contain null.
    for (SceneObject* hud : wiring.hiddenWhilePlaying) viewer.hiddenWhilePlaying.emplace_back(*hud);

    SceneObject& strip = ui::panel(screen, "Strip", kStripAt, kStripSize, {0.06f, 0.07f, 0.1f, 0.85f}).object();
    ui::pin(strip, ui::Pin::Bottom);
    platform::Text& status = ui::label(strip, "Status", "", {-620, -75}, {1160, 90}, 58);
    status.bold = true;
    viewer.strip = status;
    platform::Slider& bar = ui::slider(strip, "SeekBar", {600, -75}, {1140, 50});
    bar.keyStep = 0.05f;
    viewer.seekBar = bar;

    // Centres the row on the strip: seven buttons at a pitch of 310 + 35 = 345 start at -3 * 345 =
    // -1035 and end at 1035. The outer edges reach 1190, within the strip's half width of 1230; an
    // eighth button would not fit.
    const float first = -(static_cast<float>(std::size(kButtons)) - 1) / 2 * (kButtonSize.x + 35);
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        const StripButton& b = kButtons[i];
        ui::ButtonParts parts =
            ui::button(strip, b.name, b.caption, {first + static_cast<float>(i) * (kButtonSize.x + 35), kButtonsY},
                       kButtonSize, b.key ? ui::kButtonColor : ui::kDangerColor);
        parts.caption.fontSize = 46;
        ui::onClick(parts.object, viewer, b.operation);
        // A row without a key becomes the way out: it is drawn in the danger colour, answers the
        // menus' back key and shows no key caption.
        if (b.key) {
            parts.object.add<platform::KeyShortcut>(*b.key);
            ui::keyCaption(parts.object, {kButtonSize.x / 2 - 30, -kButtonSize.y / 2}, kKeyCapSize);
        } else {
            ui::onBack(parts.object);
        }
        // The pause button is recognised by its operation, compared as text because == on two char
        // pointers would compare addresses. If the name changes in the table, change it here too,
        // or the viewer gets no pause caption.
        if (std::string_view(b.operation) == "PlayPause") viewer.pauseCaption = parts.caption;
    }
    buildHeldKeys(screen, camera);
    buildReplayButtons(screen, wiring, viewer);
    // Hidden last, after the strip, keys and menu buttons are wired, so the viewer is returned
    // complete but not showing.
    screen.setActive(false);
    return viewer;
}

}  // namespace scenes
