#include "frontend/LanguageOyun.h"

#include "core/PrefsKeys.h"
#include "frontend/LanguageTextApply.h"
#include "platform/prefs/PrefsStore.h"

namespace frontend {

void LanguageOyun::reflect(platform::Reflection& r) { reflectTexts(r, texts); }

void LanguageOyun::start() {
    const int stored = prefs().readInt(core::keys::kDilSec);
    if (stored == 1 || stored == 2) applyTexts(texts, kWorldTexts, stored == 1);
}

}  // namespace frontend
