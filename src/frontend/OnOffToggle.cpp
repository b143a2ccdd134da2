/*
 * A press stores the flipped option, and frame rebuilds the caption from the store, so the two
 * cannot drift apart.
 */
#include "frontend/OnOffToggle.h"

#include <string>

#include "core/OptionKeys.h"
#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

void OnOffToggle::reflect(platform::Reflection& r) {
    r.operation("Toggle", this, &OnOffToggle::Toggle);
    r.field("caption", caption);
}

void OnOffToggle::Toggle() {
    prefs().writeInt(key_, core::options::value(prefs(), key_) == 1 ? 0 : 1);
    // Redraws at once; with no caption set, the flip is still stored.
    frame();
}

void OnOffToggle::frame() {
    if (!caption) return;
    const bool on = core::options::value(prefs(), key_) == 1;
    if (core::keys::turkishChosen(prefs())) caption->setText(std::string(turkish_) + (on ? ": AÇIK" : ": KAPALI"));
    else caption->setText(std::string(english_) + (on ? ": ON" : ": OFF"));
}

}  // namespace frontend
