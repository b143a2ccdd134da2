/*
 * Maps an action's key slots and pad button to entries in the preferences store. Reads go through
 * StoredSetting or StoredName, which supply the default when an entry cannot be used, and nothing
 * is cached, so a new binding counts from the next query.
 */
#include "platform/input/KeyBinding.h"

#include "platform/input/PadButton.h"
#include "platform/input/Scancode.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/StoredSetting.h"

namespace platform {

// The suffix is the slot plus one: "driving" and "throttle" give "keys.driving.throttle" for slot
// 0 and "keys.driving.throttle.2" for slot 1.
std::string KeyBinding::prefsKey(int slot) const {
    std::string key = "keys.";
    key.append(context).append(".").append(action);
    if (slot > 0) key += "." + std::to_string(slot + 1);
    return key;
}

int KeyBinding::key(const PrefsStore& prefs, int slot) const {
    if (slot < 0 || slot >= kSlots) return scancode::kNone;
    const std::string k = prefsKey(slot);
    // A scancode names a key: one out of range has no nearest key, and reads as the default.
    return StoredSetting{k, defaults[static_cast<std::size_t>(slot)], scancode::kNone, scancode::kCount - 1, false}
        .read(prefs);
}

bool KeyBinding::has(const PrefsStore& prefs, int code) const {
    // An empty slot reads as kNone, so without this test kNone would match an action with a free
    // slot.
    if (code == scancode::kNone) return false;
    for (int slot = 0; slot < kSlots; ++slot)
        if (key(prefs, slot) == code) return true;
    return false;
}

void KeyBinding::set(PrefsStore& prefs, int slot, int code) const { prefs.writeInt(prefsKey(slot), code); }

std::string KeyBinding::padPrefsKey() const { return prefsKey(0) + ".pad"; }

std::string KeyBinding::padButton(const PrefsStore& prefs) const {
    if (!hasPadButton()) return {};
    const std::string k = padPrefsKey();
    return StoredName{k, defaultPad, padbutton::storable()}.read(prefs);
}

bool KeyBinding::hasPad(const PrefsStore& prefs, std::string_view name) const {
    const std::string_view button = padbutton::find(name);
    // find() gives the table's spelling, so a plain comparison is enough; an unknown or empty name
    // never matches, even when no button is bound.
    return !button.empty() && padButton(prefs) == button;
}

void KeyBinding::setPad(PrefsStore& prefs, std::string_view name) const {
    // A name find() does not know is written as the empty text, which unbinds the button.
    if (hasPadButton()) prefs.writeText(padPrefsKey(), padbutton::find(name));
}

void KeyBinding::reset(PrefsStore& prefs) const {
    for (int slot = 0; slot < kSlots; ++slot) set(prefs, slot, defaults[static_cast<std::size_t>(slot)]);
    setPad(prefs, defaultPad);
}

}  // namespace platform
