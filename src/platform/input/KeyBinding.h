#pragma once
#include <array>
#include <string>
#include <string_view>

namespace platform {

class PrefsStore;

// One action the player can rebind, with up to two keys (scancodes, see Scancode.h) and, where it
// has a default pad button, one pad button. The player's choice is kept in the preferences store
// under "keys.CONTEXT.ACTION" for the first key and "keys.CONTEXT.ACTION.2" for the second, as an
// int scancode (0: no key), and under "keys.CONTEXT.ACTION.pad" as a text, the button's name as
// PadButton.h spells it (the empty text: no button); while a place was never written, or holds
// what names no key or button, its default holds (StoredSetting's rule). The strings point at
// constant tables.
struct KeyBinding {
    static constexpr int kSlots = 2;

    std::string_view context;            // "driving", "menus", ...
    std::string_view action;             // "throttle", "back", ...
    std::array<int, kSlots> defaults{};  // 0 for an empty slot
    std::string_view defaultPad{};       // the pad button it answers to out of the box; empty: none, ever

    bool sameAction(const KeyBinding& other) const { return context == other.context && action == other.action; }

    // The store key of one slot, 0 or 1.
    std::string prefsKey(int slot) const;
    // The key in one slot now.
    int key(const PrefsStore& prefs, int slot) const;
    // Whether `code` is in either slot now.
    bool has(const PrefsStore& prefs, int code) const;
    // Puts `code` in a slot.
    void set(PrefsStore& prefs, int slot, int code) const;

    // Whether the player may choose its pad button: it has one by default.
    bool hasPadButton() const { return !defaultPad.empty(); }
    std::string padPrefsKey() const;
    // The pad button bound now, the empty text for none.
    std::string padButton(const PrefsStore& prefs) const;
    // Whether the pad button `name` (any case) is the one bound now.
    bool hasPad(const PrefsStore& prefs, std::string_view name) const;
    // Binds a pad button (a name PadButton::find knows, or empty for none).
    void setPad(PrefsStore& prefs, std::string_view name) const;

    // Writes every default back.
    void reset(PrefsStore& prefs) const;
};

}  // namespace platform
