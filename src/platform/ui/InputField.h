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
// cut where a grapheme cluster ends, so no joined emoji or flag is left in halves. The caret is a byte offset that
// always sits on a code point boundary, 0..text().size(). The editing calls work whether or not the field is focused;
// the EventSystem sends typed text and keys only to the focused field.
//
// An input method's composition (the text a player is still composing, as for ş or a CJK word)
// shows at the caret but is not the field's text: text(), the limit and the value-changed
// handlers see it only once the input method commits it, which arrives as insert().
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
    // The key a player pressed; Submit ends editing. While a composition shows, the other keys
    // are the input method's (it edits the composition), so the field ignores them.
    void key(Key k);

    // Shows `utf8` as the composition at the caret (malformed bytes dropped), its cursor `cursor`
    // code points in (clamped; negative: at its end). The empty text ends the composition. Every
    // change of the text (a commit among them) or of the caret, and the end of editing, drop it.
    void compose(std::string_view utf8, int cursor);
    const std::string& composition() const { return composition_; }
    // The composition's cursor: a byte offset into composition().
    std::size_t compositionCursor() const { return compositionCursor_; }
    // The text as the player sees it: the composition inside it at the caret.
    std::string shownText() const;

    // fn(text) after each change of the text / when editing ends; skipped once owner is gone.
    void onValueChanged(Component& owner, std::function<void(const std::string&)> fn) {
        changed_.add(owner, std::move(fn));
    }
    void onEndEdit(Component& owner, std::function<void(const std::string&)> fn) { ended_.add(owner, std::move(fn)); }

    // The text element that shows shownText() (kept in step); may be empty.
    Ref<Text> textComponent;

protected:
    void onDeactivated() override;

private:
    void assign(std::string_view text, bool notify);
    void replace(std::string text, std::size_t caret, bool notify);
    void moveCaret(std::size_t byteOffset);
    void dropComposition();
    void show();

    std::string text_;
    std::size_t caret_ = 0;
    std::string composition_;
    std::size_t compositionCursor_ = 0;
    bool focused_ = false;
    Handlers<const std::string&> changed_;
    Handlers<const std::string&> ended_;
};

}  // namespace platform
