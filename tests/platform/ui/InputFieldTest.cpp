#include <functional>

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/Utf8.h"

using namespace platform;

namespace {

class InputFieldTest : public uitest::UiFixture {
protected:
    InputField* field = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> changes, ended;

    void SetUp() override {
        UiFixture::SetUp();
        load([&](Scene& s) {
            SceneObject& ui = canvas(s, "UI");
            SceneObject& o = element(ui, "Plate", {0, 0}, {600, 100});
            field = &o.add<InputField>();
            shown = &element(o, "Text", {0, 0}, {600, 100}).add<Text>();
            field->textComponent = shown;
            field->onValueChanged(*field, [this](const std::string& t) { changes.push_back(t); });
            field->onEndEdit(*field, [this](const std::string& t) { ended.push_back(t); });
            element(ui, "Elsewhere", {0, 500}, {600, 100}).add<InputField>();
        });
    }
};

TEST_F(InputFieldTest, EditsTurkishTextByWholeCodePoints) {
    field->setText("şğ");  // two letters, four bytes
    EXPECT_EQ(field->caret(), 4u);
    field->caretLeft();
    EXPECT_EQ(field->caret(), 2u);
    field->insert("ıİ");
    EXPECT_EQ(field->text(), "şıİğ");
    EXPECT_EQ(field->caret(), 6u);
    field->backspace();  // removes İ, both of its bytes
    EXPECT_EQ(field->text(), "şığ");
    field->deleteForward();  // removes ğ
    EXPECT_EQ(field->text(), "şı");
    field->caretHome();
    field->caretLeft();  // already at the start
    EXPECT_EQ(field->caret(), 0u);
    field->backspace();
    EXPECT_EQ(field->text(), "şı");
    field->caretRight();
    field->insert("ü");
    EXPECT_EQ(field->text(), "şüı");
    EXPECT_EQ(shown->text(), "şüı");
    EXPECT_EQ(changes, (std::vector<std::string>{"şğ", "şıİğ", "şığ", "şı", "şüı"}));
}

TEST_F(InputFieldTest, TheCaretNeverSplitsACodePoint) {
    field->setText("aöç");  // 'a' 1 byte, ö and ç 2 each
    for (std::size_t offset = 0; offset <= 6; ++offset) {
        SCOPED_TRACE(offset);
        field->setCaret(offset);
        EXPECT_TRUE(utf8::isBoundary(field->text(), field->caret()));
        EXPECT_LE(field->caret(), offset);
    }
    field->setCaret(2);  // inside ö: snaps to its start
    EXPECT_EQ(field->caret(), 1u);
    field->caretEnd();
    for (int i = 0; i < 3; ++i) field->backspace();
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, LimitAndMalformedInputCountInCodePoints) {
    field->characterLimit = 4;
    field->setText("34 ABC");
    EXPECT_EQ(field->text(), "34 A");
    field->setText("ğğ");
    field->insert(
        "\xC4"
        "x\xFF"
        "şş");  // a cut-off lead byte and a stray byte are dropped
    EXPECT_EQ(field->text(), "ğğxş");
    field->insert("z");  // full
    EXPECT_EQ(field->text(), "ğğxş");
}

// A family (man ZWJ woman ZWJ girl, 5 code points) and the flag pair TR (2 regional indicators).
TEST_F(InputFieldTest, TheLimitNeverSplitsAJoinedEmojiOrAFlag) {
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const std::string flag = "\U0001F1F9\U0001F1F7";
    field->characterLimit = 7;
    field->setText("34" + family + "x");  // 8 code points: the x goes
    EXPECT_EQ(field->text(), "34" + family);
    field->setText("345" + family);  // the family would lose its girl: it goes whole
    EXPECT_EQ(field->text(), "345");
    field->setText("34ABCD" + flag);  // one regional indicator fits, half a flag is not kept
    EXPECT_EQ(field->text(), "34ABCD");
    field->setText("ab");
    field->caretHome();
    field->insert(flag + flag + flag);  // room for five more: two whole flags
    EXPECT_EQ(field->text(), flag + flag + "ab");
}

TEST_F(InputFieldTest, TypingGoesToTheFocusedFieldUntilEditingEnds) {
    events().textInput("x");  // nothing focused
    EXPECT_EQ(field->text(), "");
    events().tapAt({100, 50});
    EXPECT_EQ(events().focusedField(), field);
    events().textInput("İz");
    events().editKey(InputField::Key::Backspace);
    EXPECT_EQ(field->text(), "İ");
    events().tapAt({100, 550});  // the other field takes focus: this one's editing ends
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended, std::vector<std::string>{"İ"});

    events().tapAt({100, 50});
    events().editKey(InputField::Key::Submit);
    EXPECT_EQ(events().focusedField(), nullptr);
    events().textInput("y");
    EXPECT_EQ(field->text(), "İ");
    EXPECT_EQ(ended, (std::vector<std::string>{"İ", "İ"}));
}

// An input method's composition shows at the caret and is not the text: no edit, no limit, no
// handler sees it until the commit, which the limit then cuts as it cuts typing.
TEST_F(InputFieldTest, ACompositionShowsAtTheCaretUntilItIsCommitted) {
    field->characterLimit = 6;
    field->setText("34 AB");
    changes.clear();
    events().tapAt({100, 50});
    events().editKey(InputField::Key::Left);
    events().compose("şe", 1);
    EXPECT_EQ(field->text(), "34 AB");
    EXPECT_EQ(shown->text(), "34 AşeB");
    EXPECT_EQ(field->compositionCursor(), 2u);     // after ş, two bytes in
    events().editKey(InputField::Key::Backspace);  // the input method's key while it composes
    events().editKey(InputField::Key::Left);
    EXPECT_EQ(field->text(), "34 AB");
    EXPECT_EQ(shown->text(), "34 AşeB");
    EXPECT_TRUE(changes.empty());

    events().textInput("şe");  // the commit: one letter fits
    EXPECT_EQ(field->text(), "34 AşB");
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(shown->text(), "34 AşB");
    events().compose("x", -1);  // a full field still shows what is being composed
    EXPECT_EQ(shown->text(), "34 AşxB");
    events().textInput("x");  // nothing fits, and the composition is over
    EXPECT_EQ(field->text(), "34 AşB");
    EXPECT_EQ(shown->text(), "34 AşB");
    EXPECT_EQ(changes, std::vector<std::string>{"34 AşB"});
}

TEST_F(InputFieldTest, TheCompositionCursorCountsCodePoints) {
    struct Case {
        int cursor;
        std::size_t bytes;
    };
    constexpr Case kCases[] = {{-1, 5}, {0, 0}, {1, 2}, {2, 3}, {3, 5}, {9, 5}};  // ç a ğ: 2, 1, 2 bytes
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cursor);
        field->compose("çağ", c.cursor);
        EXPECT_EQ(field->compositionCursor(), c.bytes);
    }
}

// Whatever ends the editing, the composition goes, and the end-edit handlers see the text alone.
TEST_F(InputFieldTest, EndingTheEditDropsTheComposition) {
    field->setText("06");
    // clang-format off
    const std::function<void()> ends[] = {
        [&] { events().editKey(InputField::Key::Submit); },
        [&] { events().tapAt({100, 550}); },  // the other field
        [&] { field->object().setActive(false); },
    };
    // clang-format on
    for (const auto& end : ends) {
        events().tapAt({100, 50});
        events().compose("ğ", -1);
        EXPECT_EQ(shown->text(), "06ğ");
        end();
        field->object().setActive(true);
        EXPECT_EQ(field->composition(), "");
        EXPECT_EQ(shown->text(), "06");
        events().compose("ü", -1);  // this field is not edited now: not shown in it
        EXPECT_EQ(shown->text(), "06");
    }
    EXPECT_EQ(ended, (std::vector<std::string>{"06", "06"}));  // deactivation ends no edit
}

}  // namespace
