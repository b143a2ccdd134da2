/*
 * Toggles the garage between Turkish and English, with `lang` as the state that says which comes
 * next. Waking primes `lang` from the stored choice and then runs the same path as the button, so
 * both store and apply alike.
 */
#include "frontend/Language.h"

#include "core/PrefsKeys.h"
#include "frontend/LanguageTextApply.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

namespace keys = core::keys;

void Language::reflect(platform::Reflection& r) {
    r.operation("languageChange", this, &Language::languageChange);
    r.field("lang", lang);
    r.field("EN", EN);
    r.field("TR", TR);
    reflectTexts(r, texts);
}

// With 1 stored, lang becomes 1, languageChange applies Turkish again and leaves 0, so the next
// press gives English. With nothing stored, the scene's lang is applied and stored.
void Language::wake() {
    const int stored = prefs().readInt(keys::kDilSec);
    if (stored == 1) {
        lang = 1;
        showGroups(false);
    } else if (stored == 2) {
        lang = 0;
        showGroups(true);
    }
    languageChange();
}

void Language::languageChange() {
    if (lang == 1) {
        prefs().writeInt(keys::kTurkceBildiri, 0);
        prefs().writeInt(keys::kDilSec, 1);
        lang = 2;
        applyTexts(texts, kGarageTexts, true);
        showGroups(false);
    } else if (lang == 0) {
        prefs().writeInt(keys::kDilSec, 2);
        lang = 1;
        applyTexts(texts, kGarageTexts, false);
        showGroups(true);
    }
    // 2 is a passing value that marks Turkish as just applied; folded to 0, it selects English
    // next.
    if (lang == 2) lang = 0;
}

void Language::showGroups(bool english) {
    if (EN) EN->setActive(english);
    if (TR) TR->setActive(!english);
}

}  // namespace frontend
