#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsValue.h"

namespace platform {

class PrefsStore;

// One setting the player may change, kept in the store as an int: an option or a key binding.
//
// The one rule for what is stored there (a hand-edited file, an older or newer version):
// - never written: the default;
// - of another type than int (a float, a text): the default, never 0;
// - an int outside low..high: held to the range, when the values have an order (a volume, a
//   size); where they are only names of things (`ordered` false: a key's scancode), there is no
//   nearest one, so it reads as the default too.
// A value read otherwise than as stored is logged once a run for each key and value, naming the
// key, what is there and what is used. A settings file applies the same rule by handing resolve()
// what a line gives: an int where the text is a whole number, else the text.
struct StoredSetting {
    std::string_view key;
    int defaultValue;
    int low, high;
    bool ordered = true;

    // The value to use for `stored` (null: never written).
    int resolve(const PrefsValue* stored) const;
    // resolve() of what the store holds under `key`.
    int read(const PrefsStore& prefs) const;
};

// The same rule for a setting kept as a text that names one of a few things (a pad button):
// never written, of another type, or a text naming none of `names`: the default, logged once as
// above. A name must be spelt as in `names`.
struct StoredName {
    std::string_view key;
    std::string_view defaultValue;
    std::span<const std::string_view> names;

    std::string resolve(const PrefsValue* stored) const;
    std::string read(const PrefsStore& prefs) const;
};

}  // namespace platform
