#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Handlers.h"

namespace platform {

class Text;

// A one-line text entry. The text is UTF-8 and is edited by whole code points, so Turkish
// letters (ı İ ş ğ ü ö ç, two bytes each) are never split; what the character limit cuts off is
// cut where a grapheme cluster ends, so no joined emoji or flag is left in halves. The caret is a byte offset that always
// sits on a code point boundary, 0..text().size(). The editing calls work whether or not the
// field is focused; the EventSystem sends typed text and keys only to the focused field.
class InputField final : public Component {
public:
    enum class Key { Backspace, Delete, Left, Right, Home, End, Submit };

    const std::string& text() const { return text_; }
    // Replaces the text (malformed bytes dropped, cut at the character limit), puts the caret
    // at its end and runs the value-changed handlers if it changed.
    void setText(std::string_view text) { assign(text, true); }
    void setTextWithoutNotify(std::string_view text) { assign(text, false); }

    std::size_t caret() const { return caret_; }
    // Moves the caret, clamped to the text and snapped back to a code point boundary.
    void setCaret(std::size_t byteOffset);

    // The most code points the field holds; 0 for no limit. Enforced by every edit; a text that
    // does not fit keeps its whole clusters only (possibly fewer code points than the limit).
    int characterLimit = 0;

    bool focused() const { return focused_; }
    // Focuses the field with the caret at the end of the text.
    void focus();
    // Ends editing: unfocuses and runs the end-edit handlers. Nothing if it is not focused.
    void endEdit();

    // Inserts UTF-8 text at the caret (malformed bytes dropped, cut to fit the limit) and moves
    // the caret past it.
    void insert(std::string_view utf8);
    // Removes the code point before / after the caret.
    void backspace();
    void deleteForward();
    void caretLeft();
    void caretRight();
    void caretHome();
    void caretEnd();
    // The key a player pressed; Submit ends editing.
    void key(Key k);

    // fn(text) after each change of the text / when editing ends; skipped once owner is gone.
    void onValueChanged(Component& owner, std::function<void(const std::string&)> fn) { changed_.add(owner, std::move(fn)); }
    void onEndEdit(Component& owner, std::function<void(const std::string&)> fn) { ended_.add(owner, std::move(fn)); }

    // The text element that shows the field's text (kept in step); may be empty.
    Ref<Text> textComponent;

protected:
    void onDeactivated() override { focused_ = false; }

private:
    void assign(std::string_view text, bool notify);
    void replace(std::string text, std::size_t caret, bool notify);

    std::string text_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    Handlers<const std::string&> changed_;
    Handlers<const std::string&> ended_;
};

}  // namespace platform
