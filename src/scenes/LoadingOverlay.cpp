/*
 * Builds a dark full-screen loading cover with a caption and a progress bar, and returns it
 * switched off for the caller to show.
 */
#include "scenes/LoadingOverlay.h"

#include "core/LoadingBar.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiParts.h"

namespace scenes {

LoadingOverlayParts buildLoadingOverlay(platform::SceneObject& canvas) {
    platform::SceneObject& overlay = ui::fill(canvas, "Loading");
    overlay.add<platform::Image>().setColor({0.02f, 0.03f, 0.06f, 1});
    platform::Text& caption = ui::label(overlay, "Text", "Loading...", {0, -80}, {1200, 120}, 90);
    // Same place and size as the bar made next, which covers it as its fill grows from 0.
    ui::panel(overlay, "BarBack", {0, 80}, {1400, 40}, {0.2f, 0.2f, 0.25f, 1});
    platform::Image& bar = ui::panel(overlay, "Bar", {0, 80}, {1400, 40}, ui::kAccentColor);
    bar.setFillAmount(0);
    overlay.add<core::LoadingBar>().bar = bar;
    overlay.setActive(false);
    return {overlay, caption};
}

}  // namespace scenes
