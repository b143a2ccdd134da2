/*
 * Walks SDL's preferred locales in order and stops at the first Turkish or English one; a null
 * list gives false.
 */
#include "platform/system/PreferredLanguage.h"

#include <cstring>

#include <SDL.h>

namespace platform {

bool desktopPrefersTurkish() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    bool turkish = false;
    for (const SDL_Locale* l = locales; l && l->language; ++l) {
        if (std::strcmp(l->language, "tr") == 0) turkish = true;
        if (turkish || std::strcmp(l->language, "en") == 0) break;
    }
    SDL_free(locales);
    return turkish;
}

}  // namespace platform
