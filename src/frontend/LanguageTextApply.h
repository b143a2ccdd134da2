#pragma once
#include <span>

#include "frontend/LanguageTexts.h"
#include "platform/scene/Handle.h"

namespace platform {
class Text;
class Reflection;
}  // namespace platform

namespace frontend {

// Writes the English or Turkish string of each pair into the text beside it; texts the scene
// left unset are skipped. Both spans have the same length.
void applyTexts(std::span<const platform::Ref<platform::Text>> texts, std::span<const TextPair> pairs, bool turkish);

// The same for the language stored under "dilSec" (1 Turkish, 2 English); any other value, such as
// 0 for none chosen yet, leaves the texts as they are.
void applyStoredLanguage(int dilSec, std::span<const platform::Ref<platform::Text>> texts,
                         std::span<const TextPair> pairs);

// Declares the texts as the fields "text1", "text2", ... in order.
void reflectTexts(platform::Reflection& r, std::span<platform::Ref<platform::Text>> texts);

}  // namespace frontend
