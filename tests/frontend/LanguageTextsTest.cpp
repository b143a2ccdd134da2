#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "frontend/LanguageFinish.h"
#include "frontend/LanguageTexts.h"

namespace {

using frontend::TextPair;

testing::AssertionResult bothLanguages(const TextPair& p) {
    if (!p.english.empty() && !p.turkish.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "'" << p.english << "' / '" << p.turkish << "' lacks a language";
}

// Each name has exactly one row, at the name's slot, with both languages, and the last name has
// the last row: a row left out, written twice or moved would put another text under a name (and
// so under a script's "text<N>").
template <class Name, std::size_t N>
void expectOneRowPerName(const char* table, const std::array<frontend::NamedText<Name>, N>& rows, Name last) {
    SCOPED_TRACE(table);
    EXPECT_EQ(frontend::slot(last) + 1, N);
    for (std::size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i << " '" << rows[i].text.english << "'");
        EXPECT_EQ(frontend::slot(rows[i].name), i);
        EXPECT_TRUE(bothLanguages(rows[i].text));
    }
}

TEST(LanguageTexts, EveryNamedTableHasOneRowPerNameInBothLanguages) {
    expectOneRowPerName("garage", frontend::kGarageTextsByName, frontend::GarageText::Lights);
    expectOneRowPerName("world", frontend::kWorldTextsByName, frontend::WorldText::Loading);
    expectOneRowPerName("police", frontend::kPoliceTextsByName, frontend::PoliceText::Busted);
    expectOneRowPerName("finish", frontend::kFinishTextsByName, frontend::FinishText::ContinueCheckpoint);
}

// The other captions are found by their English text: a second row with the same English would
// never be reached, and a row without its Turkish would blank the caption.
TEST(LanguageTexts, EveryOtherCaptionHasOneRowAndBothLanguages) {
    std::set<std::string_view> english;
    for (const TextPair& p : frontend::kInterfaceTexts) {
        SCOPED_TRACE(p.english);
        EXPECT_TRUE(bothLanguages(p));
        EXPECT_TRUE(english.insert(p.english).second) << "doubled";
    }
}

}  // namespace
