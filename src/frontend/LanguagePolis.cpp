/*
 * At start, joins the reflected captions to kPoliceTexts by position, so field order and row order
 * must agree.
 */
#include "frontend/LanguagePolis.h"

#include "core/PrefsKeys.h"
#include "frontend/LanguageTextApply.h"
#include "platform/prefs/PrefsStore.h"

namespace frontend {

void LanguagePolis::reflect(platform::Reflection& r) { reflectTexts(r, texts); }

void LanguagePolis::start() { applyStoredLanguage(prefs().readInt(core::keys::kDilSec), texts, kPoliceTexts); }

}  // namespace frontend
