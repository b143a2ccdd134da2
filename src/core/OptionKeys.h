#pragma once
#include <array>
#include <string_view>

#include "core/PrefsKeys.h"
#include "platform/prefs/StoredSetting.h"

namespace platform {
class PrefsStore;
class System;
struct BusGains;
}  // namespace platform

// The game's own options, stored beside the progress keys under names of their own ("options.",
// "display.", and "keys." for the key bindings of KeyTables.h). None of the progress or choice
// keys is among them, so putting the options back never touches progress.
namespace core::options {

// An option's key, default and range; what the store holds is read by StoredSetting's one rule.
using IntOption = platform::StoredSetting;

// The families of the keys above, which live in the settings file people may edit rather than
// with the progress.
inline constexpr std::array<std::string_view, 3> kSettingsPrefixes = {"options.", "display.", "keys."};

inline constexpr std::string_view kMusicVolume = "options.musicVolume";
inline constexpr std::string_view kEffectsVolume = "options.effectsVolume";
// The player's display choice, shared by F11 and the options panel: 0 not chosen, 1 full screen,
// 2 windowed. The window follows a change of it in the frame it is stored.
inline constexpr std::string_view kDisplayFullScreen = "display.fullscreen";
enum DisplayMode { DisplayNotChosen = 0, DisplayFullScreen = 1, DisplayWindowed = 2 };

// The size of the window when windowed, in the desktop's units; 0 while the player has not chosen.
inline constexpr std::string_view kWindowWidth = "display.windowWidth";
inline constexpr std::string_view kWindowHeight = "display.windowHeight";
// Percent of the design's own fit to the window that the UI is drawn at.
inline constexpr std::string_view kUiScale = "options.uiScale";
// The quality preset, one of Quality; the window measures its first frames to choose it while unset.
inline constexpr std::string_view kQuality = "options.quality";
enum Quality { QualityNotMeasured = 0, QualityLow = 1, QualityMedium = 2, QualityHigh = 3 };

// 1: a ghost car drives the level's best run beside the player in checkpoint and race-track levels.
inline constexpr std::string_view kGhost = "options.ghost";

inline constexpr int kVolumeStep = 10;  // percent a press of the panel's - or + moves a volume
inline constexpr int kUiScaleStep = 5;  // percent a press moves the UI scale

// clang-format off
inline constexpr std::array<IntOption, 9> kIntOptions = {{
    {keys::kReducedFlashing, 0, 0, 1},    // 1: flashing lights change at most three times a second
    {kMusicVolume, 100, 0, 100},          // percent
    {kEffectsVolume, 100, 0, 100},        // percent
    {kDisplayFullScreen, DisplayNotChosen, DisplayNotChosen, DisplayWindowed},  // back to the game's own choice
    {kWindowWidth, 0, 0, 16384},
    {kWindowHeight, 0, 0, 16384},
    {kUiScale, 100, 75, 150},
    {kQuality, QualityNotMeasured, QualityNotMeasured, QualityHigh},  // measured again on the next start
    {kGhost, 1, 0, 1},
}};
// clang-format on

// A stored option: its default while unset or not an int, held to its range (StoredSetting's
// rule). `key` must be one of kIntOptions.
int value(const platform::PrefsStore& prefs, std::string_view key);
// Moves a stored option by `delta` within its range; returns the new value.
int step(platform::PrefsStore& prefs, std::string_view key, int delta);
// The option's range, for a key of kIntOptions.
const IntOption& option(std::string_view key);

// Hands the stored UI scale to the canvases. The game calls it at start and when the panel moves it.
void applyUiScale(const platform::PrefsStore& prefs, platform::System& system);

// The mixer's bus gains from the stored music and effects volumes.
platform::BusGains busGains(const platform::PrefsStore& prefs);

// Writes every option's default, the key bindings' too.
void resetAll(platform::PrefsStore& prefs);

}  // namespace core::options
