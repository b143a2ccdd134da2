/*
 * At start, writes kWorldTexts into the reflected texts by position: text1 takes row 0, text13 row
 * 12.
 */
#include "frontend/LanguageOyun.h"

#include "core/PrefsKeys.h"
#include "frontend/LanguageTextApply.h"
#include "platform/prefs/PrefsStore.h"

namespace frontend {

void LanguageOyun::reflect(platform::Reflection& r) { reflectTexts(r, texts); }

void LanguageOyun::start() { applyStoredLanguage(prefs().readInt(core::keys::kDilSec), texts, kWorldTexts); }

}  // namespace frontend
