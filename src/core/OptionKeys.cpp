/*
 * Looks options up by key in kIntOptions, so reading, stepping and resetting share one default and
 * range per option. Volumes and UI scale are stored as whole percents and become factors only when
 * handed to the mixer or the system.
 */
#include "core/OptionKeys.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "core/KeyTables.h"
#include "platform/audio/SoundSource.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/system/System.h"

namespace core::options {

void resetAll(platform::PrefsStore& prefs) {
    for (const IntOption& o : kIntOptions) prefs.writeInt(o.key, o.defaultValue);
    controls::resetAll(prefs);
}

const IntOption& option(std::string_view key) {
    const auto* const found =
        std::find_if(kIntOptions.begin(), kIntOptions.end(), [&](const IntOption& o) { return o.key == key; });
    assert(found != kIntOptions.end() && "not one of the game's options: add it to kIntOptions");
    // Reached only where assert is compiled out: with the full int range, step's clamp then leaves
    // the sum as it is.
    static constexpr IntOption kUnknown{"", 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    return found != kIntOptions.end() ? *found : kUnknown;
}

int value(const platform::PrefsStore& prefs, std::string_view key) { return option(key).read(prefs); }

int step(platform::PrefsStore& prefs, std::string_view key, int delta) {
    const IntOption& o = option(key);
    // Stepping starts from the value already held to its range: a volume of 95 moved by 10 gives
    // 105 and is stored as 100.
    const int next = std::clamp(value(prefs, key) + delta, o.low, o.high);
    prefs.writeInt(key, next);
    return next;
}

platform::BusGains busGains(const platform::PrefsStore& prefs) {
    return {static_cast<float>(value(prefs, kEffectsVolume)) / 100.0f,
            static_cast<float>(value(prefs, kMusicVolume)) / 100.0f};
}

void applyUiScale(const platform::PrefsStore& prefs, platform::System& system) {
    system.setUiScale(static_cast<float>(value(prefs, kUiScale)) / 100.0f);
}

}  // namespace core::options
