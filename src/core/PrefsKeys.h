#pragma once
#include <string>
#include <string_view>

namespace platform {
class PrefsStore;
}

// Every key of the preferences store. Scripts read and write by these names; the names are the
// saved data's format, so one never changes once it has shipped. The type each key is used with
// is given beside it.
namespace core::keys {

// Flow and settings.
inline constexpr std::string_view kCoin = "coin";                          // int: the coin balance
inline constexpr std::string_view kIlkDefaCoin = "ilkDefaCoin";            // int flag: first-start grant paid
inline constexpr std::string_view kStartGO = "StartGO";                    // int: world mode 1..5
inline constexpr std::string_view kParkingActive = "ParkingActive";        // int flag: reopen parking list
inline constexpr std::string_view kCheckpointActive = "CheckpointActive";  // int flag: reopen checkpoint list
inline constexpr std::string_view kKontrollerFirst = "KontrollerFirst";    // int flag: control scheme chosen
inline constexpr std::string_view kDilSec = "dilSec";                      // int: 1 Turkish, 2 English, 0 unset
inline constexpr std::string_view kTurkceBildiri = "TurkceBildiri";        // int: Turkish-notice toggle
inline constexpr std::string_view kSesler = "Sesler";                      // int flag: sounds switched off
inline constexpr std::string_view kMusics = "Musics";                      // int flag: music switched off
inline constexpr std::string_view kRateUs = "RateUs";                      // int: rating-prompt collision count
inline constexpr std::string_view kWhichCar = "whichCar";                  // int: police car index, never written
inline constexpr std::string_view kCharacterSelect = "CharacterSelect";    // int: walking character 0..3
inline constexpr std::string_view kDay1 = "Day1";                          // int flags: daily reward taken
inline constexpr std::string_view kDay2 = "Day2";
inline constexpr std::string_view kDay3 = "Day3";
inline constexpr std::string_view kDay4 = "Day4";
inline constexpr std::string_view kTutorialTextKeyName = "tutorialTextKeyName";    // text: number plate
inline constexpr std::string_view kTutorialTextKeyName2 = "tutorialTextKeyName2";  // text: back-window text

// Levels and missions.
inline constexpr std::string_view kLevelPlayNew = "LevelPlayNew";            // int: chosen parking level 1..21
inline constexpr std::string_view kLevel = "Level";                          // int: parking successes
inline constexpr std::string_view kCheckpointPlayNew = "CheckpointPlayNew";  // int: chosen checkpoint level 1..21
inline constexpr std::string_view kCheckpoint = "Checkpoint";                // int: final checkpoints reached
inline constexpr std::string_view kLevelsNew = "LevelsNew";                  // int: mission progress
inline constexpr std::string_view kLevelSec = "LevelSec";                    // int: second mission index
inline constexpr std::string_view kCoins = "Coins";                          // int: the mission list's own coins

// Car look.
inline constexpr std::string_view kArabaRenk = "ArabaRenk";      // int: selected paint 0..13
inline constexpr std::string_view kArabaCam = "ArabaCam";        // int: selected window tint 0..13
inline constexpr std::string_view kSpoiler = "Spoiler";          // int: selected spoiler 0..13
inline constexpr std::string_view kStickers = "Stickers";        // int: selected sticker 0..13
inline constexpr std::string_view kWheels = "Wheels";            // int: selected wheel set 0..13
inline constexpr std::string_view kLightColors = "LightColors";  // int: selected light colour 0..5
inline constexpr std::string_view kCamberNew = "CamberNew";      // float: front camber, degrees
inline constexpr std::string_view kCamberNew2 = "CamberNew2";    // float: rear camber, degrees

// Options of our own, beside the keys above.
// int flag: every flashing light (light bar, indicators) changes at most three times a second and
// red and blue never alternate; 0 or never written: full flashing.
inline constexpr std::string_view kReducedFlashing = "options.reducedFlashing";

// Key families: a prefix ending in N, followed by the item or level number (see keyFamily).
// All are int flags.
inline constexpr std::string_view kLevelN = "LevelN";              // parking level N completed, 1..21
inline constexpr std::string_view kCheckpointN = "CheckpointN";    // checkpoint level N completed, 1..21
inline constexpr std::string_view kColorN = "ColorN";              // paint N bought, 1..13
inline constexpr std::string_view kWindowN = "WindowN";            // window tint N bought, 1..13
inline constexpr std::string_view kSpoilerN = "SpoilerN";          // spoiler N bought, 1..13
inline constexpr std::string_view kStickerN = "StickerN";          // sticker N bought, 1..13
inline constexpr std::string_view kWheelN = "WheelN";              // wheel set N bought, 1..13
inline constexpr std::string_view kLightColorsN = "LightColorsN";  // light colour N bought, 1..13

// The key of item `n` of a family: the prefix and `n` in decimal without leading zeros,
// keyFamily(kColorN, 7) == "ColorN7". `n` is not negative.
std::string keyFamily(std::string_view prefix, int n);

// Whether the player plays in Turkish: kDilSec holds 1.
bool turkishChosen(const platform::PrefsStore& prefs);

}  // namespace core::keys
