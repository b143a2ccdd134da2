/*
 * Flips a stored option and writes its state after a name in the chosen language.
 */
#include "frontend/OnOffCaption.h"

#include <string>

#include "core/OptionKeys.h"
#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"

namespace frontend {

void flipOption(platform::PrefsStore& prefs, std::string_view key) {
    // Only 1 counts as on: 1 becomes 0, while 0 or another number becomes 1, matching the test in
    // showOnOff.
    prefs.writeInt(key, core::options::value(prefs, key) == 1 ? 0 : 1);
}

void showOnOff(platform::Text& caption, const platform::PrefsStore& prefs, std::string_view key,
               std::string_view english, std::string_view turkish) {
    const bool on = core::options::value(prefs, key) == 1;
    if (core::keys::turkishChosen(prefs)) caption.setText(std::string(turkish) + (on ? ": AÇIK" : ": KAPALI"));
    else caption.setText(std::string(english) + (on ? ": ON" : ": OFF"));
}

}  // namespace frontend
