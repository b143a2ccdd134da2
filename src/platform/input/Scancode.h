#pragma once
#include <string>
#include <string_view>

// Keys by their place on the keyboard, whatever letter the layout prints there: the USB usage
// numbers, which are also the window's scancodes. 0 is no key.
namespace platform::scancode {

inline constexpr int kNone = 0;
// 'A'..'Z' on a US layout's places.
constexpr int letter(char c) { return 4 + (c - 'A'); }
// The digit row: 1..9, then 0.
constexpr int digit(int d) { return d == 0 ? 39 : 29 + d; }
inline constexpr int kReturn = 40;
inline constexpr int kEscape = 41;
inline constexpr int kTab = 43;
inline constexpr int kSpace = 44;
inline constexpr int kLeftBracket = 47;
inline constexpr int kRightBracket = 48;
inline constexpr int kGrave = 53;  // left of 1: ` on a US layout, " on a Turkish Q one
inline constexpr int kComma = 54;
inline constexpr int kPeriod = 55;
constexpr int function(int n) { return 57 + n; }  // F1..F12
inline constexpr int kDelete = 76;
inline constexpr int kRight = 79;
inline constexpr int kLeft = 80;
inline constexpr int kDown = 81;
inline constexpr int kUp = 82;
inline constexpr int kKeypadEnter = 88;
inline constexpr int kCount = 512;  // every scancode is below this

// The key's name as the window names its place ("W", "Up", "Space", "Keypad Enter"); the empty
// text for none or an unknown one.
std::string name(int code);
// What the current keyboard layout prints on the key ("Z" for the place of Y on a German
// layout, "Ö" on a Turkish one); `name` where the layout says nothing (no window yet, headless).
std::string label(int code);
// The key that `name` names (a place's name or, failing that, a label of the current layout),
// without regard to case; kNone when none does.
int fromName(std::string_view name);

}  // namespace platform::scancode
