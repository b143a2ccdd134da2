/*
 * Shared by the language scripts: one helper names their text fields for reflection, the others
 * write captions, pairing field and string by index alone.
 */
#include "frontend/LanguageTextApply.h"

#include <cassert>
#include <string>

#include "platform/reflect/Reflection.h"
#include "platform/ui/Text.h"

namespace frontend {

void applyTexts(std::span<const platform::Ref<platform::Text>> texts, std::span<const TextPair> pairs, bool turkish) {
    // The loop is bounded by texts, so a shorter pairs would be read past its end; the assert
    // checks this only where NDEBUG is not defined.
    assert(texts.size() == pairs.size() && "one string pair per text field");
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (platform::Text* t = texts[i].get()) t->setText(std::string(turkish ? pairs[i].turkish : pairs[i].english));
}

void applyStoredLanguage(int dilSec, std::span<const platform::Ref<platform::Text>> texts,
                         std::span<const TextPair> pairs) {
    if (dilSec == 1 || dilSec == 2) applyTexts(texts, pairs, dilSec == 1);
}

void reflectTexts(platform::Reflection& r, std::span<platform::Ref<platform::Text>> texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) r.field("text" + std::to_string(i + 1), texts[i]);
}

}  // namespace frontend
