/*
 * Translates between key places and text by way of SDL. Text for a key falls back from the
 * layout's label to the place's name, and lookup by text goes the other way round, place names
 * first.
 */
#include "platform/input/Scancode.h"

#include <SDL_keyboard.h>

namespace platform::scancode {

// Stops the build if the header's own numbers drift from SDL's: letter('W') is 4 + 22 = 26.
static_assert(letter('W') == SDL_SCANCODE_W && digit(1) == SDL_SCANCODE_1 && digit(0) == SDL_SCANCODE_0);
static_assert(kReturn == SDL_SCANCODE_RETURN && kEscape == SDL_SCANCODE_ESCAPE && kTab == SDL_SCANCODE_TAB);
static_assert(kSpace == SDL_SCANCODE_SPACE && kGrave == SDL_SCANCODE_GRAVE && function(11) == SDL_SCANCODE_F11);
static_assert(kRight == SDL_SCANCODE_RIGHT && kUp == SDL_SCANCODE_UP && kKeypadEnter == SDL_SCANCODE_KP_ENTER);
static_assert(kDelete == SDL_SCANCODE_DELETE && kCount == SDL_NUM_SCANCODES);

std::string name(int code) {
    if (code <= kNone || code >= kCount) return {};
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
}

std::string label(int code) {
    if (code <= kNone || code >= kCount) return {};
    const SDL_Keycode key = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(code));
    const char* printed = key == SDLK_UNKNOWN ? "" : SDL_GetKeyName(key);
    return *printed ? printed : name(code);
}

int fromName(std::string_view name) {
    if (name.empty()) return kNone;
    const std::string text(name);
    // Place names win, so "Z" gives the US place of Z even on a German layout.
    if (const SDL_Scancode place = SDL_GetScancodeFromName(text.c_str()); place != SDL_SCANCODE_UNKNOWN) return place;
    const SDL_Keycode key = SDL_GetKeyFromName(text.c_str());
    return key == SDLK_UNKNOWN ? kNone : SDL_GetScancodeFromKey(key);
}

}  // namespace platform::scancode
