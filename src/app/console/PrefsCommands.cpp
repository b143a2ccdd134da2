/*
 * Gives the console access to the preference store through one command, prefs, whose first word
 * picks the action. clear, set and flush change or save the store without printing; get prints the
 * stored type along with the value, so a script can tell int 7 from float 7.
 */
#include "app/console/PrefsCommands.h"

#include <variant>

#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/ConsoleRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"

namespace app {
namespace {

// "int 7", "float 8", "text 34 ABC 12" or "unset".
std::string describe(const platform::PrefsValue* value) {
    // The store answers a missing key with null, which keeps it apart from a stored empty text.
    if (!value) return "unset";
    const std::string type(platform::typeName(platform::typeOf(*value)));
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Whatever is neither int nor float is joined on as text, so a new kind of value would
            // need its own branch here.
            if constexpr (std::is_same_v<V, int>) return type + " " + std::to_string(v);
            else if constexpr (std::is_same_v<V, float>) return type + " " + ConsoleFormat::number(v);
            else return type + " " + v;
        },
        *value);
}

void set(platform::PrefsStore& prefs, const ConsoleArgs& a) {
    // The words are "set", the key and the type. Three are enough at this point because a text may
    // be empty; int and float ask for the fourth below.
    if (a.size() < 3) a.usageError();
    const std::string_view key = a[1], type = a[2];
    if (type == "text") {
        // Takes the rest of the line as it stands, so "prefs set K text 34 ABC 12" stores "34 ABC
        // 12".
        prefs.writeText(key, a.rest(3));
        return;
    }
    a.requireCount(4);
    if (type == "int") prefs.writeInt(key, a.integer(3));
    else if (type == "float") prefs.writeFloat(key, a.number(3));
    else a.usageError();
}

void prefs(ConsoleContext& c, const ConsoleArgs& a) {
    platform::PrefsStore& store = c.engine().prefs();
    // Must come before the first use of a[0], which needs at least one word.
    if (a.size() == 0) a.usageError();
    if (a[0] == "clear") {
        a.requireCount(1);
        store.clear();
    } else if (a[0] == "set") {
        set(store, a);
    } else if (a[0] == "get") {
        a.requireCount(2);
        c.print(describe(store.find(a[1])));
    } else if (a[0] == "flush") {
        a.requireCount(1);
        store.flush();  // waits until what was written is on disk or the save has failed
    } else {
        a.usageError();
    }
}

}  // namespace

void registerPrefsCommands(ConsoleRegistry& r) {
    r.addCommand("prefs", "prefs clear | prefs set KEY int|float|text VALUE | prefs get KEY | prefs flush", prefs);
}

}  // namespace app
