/*
 * Edits a UTF-8 string at a caret and mirrors it into a Text component. Insertions, deletions and
 * assigned text end in replace, which stores text and caret, drops the composition and reports a
 * change; caret moves go through moveCaret and report nothing. The composition stays outside text_
 * and is merged in only for showing, so handlers receive committed text alone.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Graphemes.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace platform {

void InputField::replace(std::string text, std::size_t caret, bool notify) {
    // Compared before the text is moved away. Handlers run last, when text, caret and display
    // already agree.
    const bool changed = text != text_;
    text_ = std::move(text);
    caret_ = caret;
    composition_.clear();
    show();
    if (changed && notify) changed_.run(text_);
}

void InputField::show() {
    if (Text* shown = textComponent.get()) shown->setText(shownText());
}

std::string InputField::shownText() const {
    if (composition_.empty()) return text_;
    std::string s = text_;
    // With "abcd", the caret at 2 and the composition "xy", this shows "abxycd" while text_ stays
    // "abcd".
    s.insert(caret_, composition_);
    return s;
}

void InputField::compose(std::string_view utf8Text, int cursor) {
    composition_ = utf8::sanitized(utf8Text);
    compositionCursor_ =
        cursor < 0 ? composition_.size() : utf8::prefixBytes(composition_, static_cast<std::size_t>(cursor));
    show();
}

void InputField::dropComposition() {
    if (composition_.empty()) return;
    composition_.clear();
    show();
}

void InputField::assign(std::string_view text, bool notify) {
    std::string s = utf8::sanitized(text);
    // A limit of 0 or less means no limit. Backing up to a cluster boundary can leave fewer
    // characters than the limit allows.
    if (characterLimit > 0)
        s.resize(Graphemes::floorBoundary(s, utf8::prefixBytes(s, static_cast<std::size_t>(characterLimit))));
    // Read before s is moved from; the caret goes to the end of the new text.
    const std::size_t end = s.size();
    replace(std::move(s), end, notify);
}

void InputField::setCaret(std::size_t byteOffset) { moveCaret(utf8::floorBoundary(text_, byteOffset)); }

void InputField::moveCaret(std::size_t byteOffset) {
    caret_ = byteOffset;
    dropComposition();
}

void InputField::focus() {
    focused_ = true;
    moveCaret(text_.size());
}

void InputField::endEdit() {
    // Makes the end handlers run once per edit; a handler that calls endEdit again returns here.
    if (!focused_) return;
    focused_ = false;
    dropComposition();
    ended_.run(text_);
}

// Ends the editing without running the end handlers, unlike endEdit.
void InputField::onDeactivated() {
    focused_ = false;
    dropComposition();
}

void InputField::insert(std::string_view utf8Text) {
    std::string piece = utf8::sanitized(utf8Text);
    if (characterLimit > 0) {
        const std::size_t used = utf8::length(text_);
        const std::size_t limit = static_cast<std::size_t>(characterLimit);
        // The comparison also keeps the unsigned subtraction from wrapping. With a limit of 10 and
        // 8 used, 2 characters fit.
        const std::size_t fits = used >= limit ? 0 : utf8::prefixBytes(piece, limit - used);
        if (fits < piece.size()) {
            // Cut where a character ends in the text as it would read, never inside a cluster.
            const std::string joined = text_.substr(0, caret_) + piece;
            const std::size_t end = Graphemes::floorBoundary(joined, caret_ + fits);
            // The boundary can fall at or before the caret when the piece would join the character
            // in front of it; then nothing is inserted.
            piece.resize(end > caret_ ? end - caret_ : 0);
        }
    }
    if (piece.empty()) {
        dropComposition();  // a commit that does not fit still ends the composition
        return;
    }
    std::string s = text_;
    s.insert(caret_, piece);
    replace(std::move(s), caret_ + piece.size(), true);
}

void InputField::backspace() {
    if (caret_ == 0) return;
    // In "abc" with the caret at 2, from is 1: the text becomes "ac" and the caret 1.
    const std::size_t from = utf8::previous(text_, caret_);
    std::string s = text_;
    s.erase(from, caret_ - from);
    replace(std::move(s), from, true);
}

void InputField::deleteForward() {
    if (caret_ >= text_.size()) return;
    const std::size_t to = utf8::next(text_, caret_);
    std::string s = text_;
    s.erase(caret_, to - caret_);
    replace(std::move(s), caret_, true);
}

void InputField::caretLeft() { moveCaret(utf8::previous(text_, caret_)); }
void InputField::caretRight() { moveCaret(utf8::next(text_, caret_)); }
void InputField::caretHome() { moveCaret(0); }
void InputField::caretEnd() { moveCaret(text_.size()); }

void InputField::key(Key k) {
    // While a composition is open the editing keys leave text and caret alone. Submit passes, and
    // endEdit then drops the composition without committing it.
    if (!composition_.empty() && k != Key::Submit) return;
    switch (k) {
        case Key::Backspace: backspace(); break;
        case Key::Delete: deleteForward(); break;
        case Key::Left: caretLeft(); break;
        case Key::Right: caretRight(); break;
        case Key::Home: caretHome(); break;
        case Key::End: caretEnd(); break;
        case Key::Submit: endEdit(); break;
    }
}

}  // namespace platform
