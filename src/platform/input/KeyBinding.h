#pragma once
#include <array>
#include <string>
#include <string_view>

namespace platform {

class PrefsStore;

// One action the player can rebind, with up to two keys (scancodes, see Scancode.h). The player's
// choice is kept in the preferences store under "keys.CONTEXT.ACTION" for the first key and
// "keys.CONTEXT.ACTION.2" for the second, as an int scancode (0: no key); while a slot was never
// written, or holds what is no scancode, its default holds (StoredSetting's rule). The strings point at constant tables.
struct KeyBinding {
    static constexpr int kSlots = 2;

    std::string_view context;            // "driving", "menus", ...
    std::string_view action;             // "throttle", "back", ...
    std::array<int, kSlots> defaults{};  // 0 for an empty slot
    std::string_view padButton{};        // the pad button a KeyShortcut on it also answers to, or empty

    bool sameAction(const KeyBinding& other) const { return context == other.context && action == other.action; }

    // The store key of one slot, 0 or 1.
    std::string prefsKey(int slot) const;
    // The key in one slot now.
    int key(const PrefsStore& prefs, int slot) const;
    // Whether `code` is in either slot now.
    bool has(const PrefsStore& prefs, int code) const;
    // Puts `code` in a slot.
    void set(PrefsStore& prefs, int slot, int code) const;
    // Writes both defaults back.
    void reset(PrefsStore& prefs) const;
};

}  // namespace platform
