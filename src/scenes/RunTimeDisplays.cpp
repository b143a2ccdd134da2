#include "scenes/RunTimeDisplays.h"

#include "levels/FinishTimes.h"
#include "levels/RunTimeHud.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"

namespace scenes {
namespace {

using platform::SceneObject;

constexpr glm::vec4 kBacking{0.05f, 0.07f, 0.12f, 0.6f};  // keeps the digits readable over the sky
constexpr glm::vec4 kBestColor{0.8f, 0.82f, 0.88f, 1};

}  // namespace

void buildRunTimeHud(SceneObject& dashboard, levels::RunClock& clock) {
    // Under the pause button, following it to the corner: over sky and buildings, never the
    // road, and clear of the pull-over button and the caption banner at the top middle.
    constexpr glm::vec2 kSize{400, 110};
    SceneObject& hud = ui::element(dashboard, "RunTime", {1035, -475}, kSize);
    ui::pin(hud, ui::Pin::TopRight);
    auto& script = hud.add<levels::RunTimeHud>();
    platform::Image& backing = ui::panel(hud, "Shown", {0, 0}, kSize, kBacking);
    backing.raycastTarget = false;
    platform::Text& time = ui::label(backing.object(), "Time", "0:00.00", {0, 0}, kSize, 80);
    time.bold = true;
    script.clock = clock;
    script.time = time;
    script.shown = backing.object();
}

void buildFinishTimes(SceneObject& finishMenu, levels::RunClock& clock) {
    SceneObject& box = *finishMenu.child("Box");
    auto& script = finishMenu.add<levels::FinishTimes>();
    SceneObject& times = ui::element(box, "Times", {0, -320}, {1100, 170});
    platform::Text& time = ui::label(times, "Time", "", {-190, -35}, {700, 100}, 84);
    time.bold = true;
    platform::Image& badge = ui::panel(times, "NewBest", {360, -35}, {400, 96}, ui::kAccentColor);
    badge.raycastTarget = false;
    platform::Text& caption = ui::label(badge.object(), "Text", "NEW BEST", {0, 0}, {400, 96}, 56);
    caption.bold = true;
    caption.setColor(ui::kPanelColor);
    platform::Text& best = ui::label(times, "Best", "", {0, 50}, {1100, 64}, 50);
    best.setColor(kBestColor);
    script.clock = clock;
    script.shown = times;
    script.time = time;
    script.best = best;
    script.newBest = badge.object();
    times.setActive(false);
}

}  // namespace scenes
