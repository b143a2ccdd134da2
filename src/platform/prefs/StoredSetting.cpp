/*
 * Turns a stored value of whatever type into one the caller can use, leaving the store as it is.
 * read() looks the key up and hands the result to resolve(), which returns quietly when the key is
 * unwritten or the value fits. Otherwise it picks a replacement and describes it through
 * reportOnce, whose table both setting types share.
 */
#include "platform/prefs/StoredSetting.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "platform/prefs/PrefsStore.h"
#include "platform/system/Log.h"

namespace platform {
namespace {

// Logs `line` unless it was the last one logged for `key`: once a run for each bad value, however
// often a frame reads it.
void reportOnce(std::string_view key, const std::string& line) {
    // The lock is held through the log call too, so two threads bringing the same line for a key
    // log it once.
    static std::mutex mutex;
    static std::map<std::string, std::string, std::less<>> reported;
    std::lock_guard lock(mutex);
    auto it = reported.find(key);
    if (it != reported.end() && it->second == line) return;
    if (it == reported.end()) it = reported.emplace(std::string(key), std::string()).first;
    it->second = line;
    Log::write(line);
}

}  // namespace

// With a range of 0..100 and a default of 80, a stored 150 gives 100 when ordered and 80 when not;
// a stored float 0.5 gives 80 and is never rounded.
int StoredSetting::resolve(const PrefsValue* stored) const {
    if (!stored) return defaultValue;
    const std::string what = "settings: " + std::string(key) + " holds ";
    const int* value = std::get_if<int>(stored);
    if (!value) {
        reportOnce(key, what + "a " + std::string(typeName(typeOf(*stored))) +
                            ", not a whole number; using its default " + std::to_string(defaultValue));
        return defaultValue;
    }
    if (*value >= low && *value <= high) return *value;
    // std::clamp needs low <= high. The default is returned as declared, without a range check.
    const int used = ordered ? std::clamp(*value, low, high) : defaultValue;
    reportOnce(key, what + std::to_string(*value) + ", outside " + std::to_string(low) + ".." + std::to_string(high) +
                        "; using " + (ordered ? "" : "its default ") + std::to_string(used));
    return used;
}

// The pointer from find() lasts only until the next write or clear; resolve() is done with it
// before returning.
int StoredSetting::read(const PrefsStore& prefs) const { return resolve(prefs.find(key)); }

std::string StoredName::resolve(const PrefsValue* stored) const {
    if (!stored) return std::string(defaultValue);
    const std::string what = "settings: " + std::string(key) + " holds ";
    const std::string fallback = "; using its default '" + std::string(defaultValue) + "'";
    const std::string* text = std::get_if<std::string>(stored);
    if (!text) {
        const PrefsType type = typeOf(*stored);
        reportOnce(key, what + (type == PrefsType::Int ? "an " : "a ") + std::string(typeName(type)) + ", not a text" +
                            fallback);
        return std::string(defaultValue);
    }
    // The comparison is exact, case included, and with an empty `names` every stored text gives
    // the default.
    if (std::find(names.begin(), names.end(), *text) != names.end()) return *text;
    reportOnce(key, what + "'" + *text + "', which names nothing here" + fallback);
    return std::string(defaultValue);
}

std::string StoredName::read(const PrefsStore& prefs) const { return resolve(prefs.find(key)); }

}  // namespace platform
