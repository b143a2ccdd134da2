/*
 * Resets the stored options and turns the stored volumes into mixer gains.
 */
#include "core/OptionKeys.h"

#include <algorithm>

#include "core/KeyTables.h"
#include "platform/audio/SoundSource.h"
#include "platform/prefs/PrefsStore.h"

namespace core::options {

void resetAll(platform::PrefsStore& prefs) {
    for (const IntOption& o : kIntOptions) prefs.writeInt(o.key, o.defaultValue);
    controls::resetAll(prefs);
}

int volumePercent(const platform::PrefsStore& prefs, std::string_view key) {
    const auto option = std::find_if(kIntOptions.begin(), kIntOptions.end(), [&](const IntOption& o) { return o.key == key; });
    // The table default applies only to a listed key that is unset; a key outside the table is
    // read straight from the store.
    const int value = prefs.find(key) || option == kIntOptions.end() ? prefs.readInt(key) : option->defaultValue;
    return std::clamp(value, 0, 100);
}

platform::BusGains busGains(const platform::PrefsStore& prefs) {
    // A stored 130 is clamped to 100 and gives a gain of 1.0.
    return {volumePercent(prefs, kEffectsVolume) / 100.0f, volumePercent(prefs, kMusicVolume) / 100.0f};
}

}  // namespace core::options
