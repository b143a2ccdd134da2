/*
 * Shows a panel with a caption and hides it after a countdown.
 */
#include "frontend/TimedCaption.h"

#include <string>

#include "core/PrefsKeys.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

void TimedCaption::reflect(platform::Reflection& r) {
    r.field("panel", panel);
    r.field("text", text);
    r.field("seconds", seconds);
}

void TimedCaption::start() {
    if (atStart) show(*atStart);
}

void TimedCaption::show(const TextPair& caption) {
    if (!panel) return;
    if (text) text->setText(std::string(core::keys::turkishChosen(prefs()) ? caption.turkish : caption.english));
    panel->setActive(true);
    // Stops the earlier countdown first. With 2 seconds, a second show at 1.5 would otherwise be
    // hidden after only 0.5.
    hiding_.stop();
    hiding_ = run(hideLater());
}

platform::Sequence TimedCaption::hideLater() {
    co_await wait(seconds);
    if (panel) panel->setActive(false);
}

}  // namespace frontend
