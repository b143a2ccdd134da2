#pragma once
#include <string_view>

namespace platform {
class PrefsStore;
class Text;
}  // namespace platform

namespace frontend {

// The one rule of the options panel's on/off switches: a press flips a 0/1 option of kIntOptions,
// and its caption reads "NAME: ON" / "NAME: OFF", or the Turkish "AD: AÇIK" / "AD: KAPALI" while
// Turkish is chosen.
void flipOption(platform::PrefsStore& prefs, std::string_view key);
void showOnOff(platform::Text& caption, const platform::PrefsStore& prefs, std::string_view key,
               std::string_view english, std::string_view turkish);

}  // namespace frontend
