/*
 * Builds a dark band holding one empty text and hands both to a new TimedCaption on the host.
 */
#include "scenes/CaptionBanner.h"

#include "frontend/TimedCaption.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"

namespace scenes {

frontend::TimedCaption& buildCaptionBanner(platform::SceneObject& layer, std::string name,
                                           platform::SceneObject& host) {
    platform::Image& band = ui::panel(layer, std::move(name), {0, -330}, {1500, 110}, {0.02f, 0.03f, 0.06f, 0.8f});
    // Information only: a press goes through to what lies beneath.
    band.raycastTarget = false;
    platform::SceneObject& banner = band.object();
    ui::pin(banner, ui::Pin::Top);
    // Leaves 20 units free at each end of the band and 5 above and below.
    platform::Text& text = ui::label(banner, "Text", "", {0, 0}, {1460, 100}, 54);
    text.bold = true;
    auto& caption = host.add<frontend::TimedCaption>();
    caption.panel = banner;
    caption.text = text;
    banner.setActive(false);
    // The host owns the caption, so this reference is good only while the host lives.
    return caption;
}

}  // namespace scenes
