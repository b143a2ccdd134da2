#pragma once
#include <vector>

#include "frontend/LanguageTexts.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// The captions beyond the tables of Language, LanguageOyun and LanguagePolis, in the language
// stored under "dilSec": Turkish for 1, English otherwise. At start it takes every text of its
// scene whose caption is an English entry of kInterfaceTexts, leaving those the table scripts of
// the scene set, and it follows a change of language in the frame it is stored.
class LanguageArayuz final : public platform::Script {
public:
    std::string_view className() const override { return "LanguageArayuz"; }
    void reflect(platform::Reflection& r) override;

    std::vector<platform::Ref<platform::Text>> texts;  // the captions it keeps, as "text1" ...
    std::vector<TextPair> pairs;                       // each one's English and Turkish

protected:
    void start() override;
    void frame() override;

private:
    void apply();
    int applied_ = -1;  // the "dilSec" value last applied
};

}  // namespace frontend
