#pragma once
#include <array>
#include <string_view>

#include "core/PrefsKeys.h"

namespace platform {
class PrefsStore;
struct BusGains;
}

// The game's own options, stored beside the progress keys under names of their own ("options.",
// "display.", and "keys." for the key bindings of KeyTables.h). None of the progress or choice keys is among them, so putting the options back
// never touches progress.
namespace core::options {

struct IntOption {
    std::string_view key;
    int defaultValue;
};

inline constexpr std::string_view kMusicVolume = "options.musicVolume";
inline constexpr std::string_view kEffectsVolume = "options.effectsVolume";
// The player's display choice, shared by F11 and the options panel: 0 not chosen, 1 full screen,
// 2 windowed. The window follows a change of it in the frame it is stored.
inline constexpr std::string_view kDisplayFullScreen = "display.fullscreen";
enum DisplayMode { DisplayNotChosen = 0, DisplayFullScreen = 1, DisplayWindowed = 2 };

inline constexpr int kVolumeStep = 10;  // percent a press of the panel's - or + moves a volume

inline constexpr std::array<IntOption, 4> kIntOptions = {{
    {keys::kReducedFlashing, 0},          // 1: flashing lights change at most three times a second
    {kMusicVolume, 100},                  // percent, 0..100
    {kEffectsVolume, 100},                // percent, 0..100
    {kDisplayFullScreen, DisplayNotChosen},  // back to the game's own choice of display
}};

// A stored volume option in percent: its default while unset, clamped to 0..100.
int volumePercent(const platform::PrefsStore& prefs, std::string_view key);

// The mixer's bus gains from the stored music and effects volumes.
platform::BusGains busGains(const platform::PrefsStore& prefs);

// Writes every option's default, the key bindings' too.
void resetAll(platform::PrefsStore& prefs);

}  // namespace core::options
