/*
 * Applies the captions under the same guard as applyStoredLanguage, pairing fields with
 * kFinishTexts by position: text2 gets "Retry" or "Tekrar başlat".
 */
#include "frontend/LanguageFinish.h"

#include "core/PrefsKeys.h"
#include "frontend/LanguageTextApply.h"
#include "platform/prefs/PrefsStore.h"

namespace frontend {

void LanguageFinish::reflect(platform::Reflection& r) { reflectTexts(r, texts); }

void LanguageFinish::start() {
    const int stored = prefs().readInt(core::keys::kDilSec);
    if (stored == 1 || stored == 2) applyTexts(texts, kFinishTexts, stored == 1);
}

}  // namespace frontend
