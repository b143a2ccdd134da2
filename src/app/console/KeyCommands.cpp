/*
 * Shows and changes key bindings from console lines. Both commands turn a dotted name into a
 * Place, which holds the context, the action and the slot, and then work on the engine's
 * preference store. Rebinding is left to controls::rebind, which reports a holder when the key is
 * taken. Listing reads each slot's code through the action's binding and turns it into a caption.
 */
#include "app/console/KeyCommands.h"

#include <string>

#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleRegistry.h"
#include "core/KeyTables.h"
#include "platform/engine/Engine.h"
#include "platform/input/Scancode.h"

namespace app {
namespace {

namespace controls = core::controls;
namespace sc = platform::scancode;

// The context is never null, because place() throws when it finds none. A null action occurs just
// for a name without a dot, and slots count from 0 while console names count from 1.
struct Place {
    const controls::Context* context;
    const controls::Action* action;  // null for a whole context
    int slot;                        // -1 for both
};

// "driving", "driving.throttle" or "driving.throttle.2".
Place place(std::string_view name) {
    const std::size_t dot = name.find('.');
    // Without a dot this is the whole name, as substr stops at the end of the text.
    const std::string_view contextName = name.substr(0, dot);
    const controls::Context* context = controls::findContext(contextName);
    if (!context) throw ConsoleError("no key context '" + std::string(contextName) + "'");
    if (dot == std::string_view::npos) return {context, nullptr, -1};
    std::string_view actionName = name.substr(dot + 1);
    int slot = -1;
    // For "throttle.2" the slot is '2' - '1' = 1 and the name left is "throttle". Other endings
    // stay part of the name, so "throttle.3" is looked up whole.
    if (actionName.ends_with(".2") || actionName.ends_with(".1")) {
        slot = actionName.back() - '1';
        actionName.remove_suffix(2);
    }
    const controls::Action* action = controls::findAction(*context, actionName);
    if (!action) throw ConsoleError("no action '" + std::string(actionName) + "' in " + std::string(context->name));
    return {context, action, slot};
}

std::string keysOf(const platform::PrefsStore& prefs, const controls::Action& a) {
    std::string out;
    for (int slot = 0; slot < platform::KeyBinding::kSlots; ++slot) {
        const int code = a.binding->key(prefs, slot);
        // Empty slots are skipped without a gap, so an action with just its second slot set prints
        // that one key.
        if (code == sc::kNone) continue;
        out += (out.empty() ? "" : ", ") + controls::keyCaption(code);
    }
    return out.empty() ? "-" : out;
}

void bind(ConsoleContext& c, const ConsoleArgs& a) {
    if (a.size() < 3) a.usageError();
    const std::string contextName(a[0]);
    // The joined name always holds a dot, so place() either returns an action or throws; that is
    // what makes dereferencing p.action below valid.
    const Place p = place(contextName + "." + std::string(a[1]));
    // The key name takes the rest of the line, so it may contain blanks.
    const std::string_view keyName = a.rest(2);
    const int code = sc::fromName(keyName);
    if (code == sc::kNone) throw ConsoleError("unknown key '" + std::string(keyName) + "'");
    platform::PrefsStore& prefs = c.engine().prefs();
    // An action named without a slot gets its first one, as -1 becomes 0. A returned holder means
    // the key was refused, and the error names the context and action that have it.
    if (const auto holder = controls::rebind(prefs, *p.context, *p.action, p.slot < 0 ? 0 : p.slot, code))
        throw ConsoleError(controls::keyCaption(code) + " is already used by " + std::string(holder->context->name) + "." +
                           std::string(holder->action->binding->action));
}

void bindings(ConsoleContext& c, const ConsoleArgs& a) {
    a.requireCount(0, 1);
    const platform::PrefsStore& prefs = c.engine().prefs();
    if (a.size() == 0) {
        for (const controls::Context& context : controls::contexts())
            for (const controls::Action& action : context.actions)
                c.print(std::string(context.name) + "." + std::string(action.binding->action) + ": " + keysOf(prefs, action));
        return;
    }
    // The fields of Place choose the output: no action lists the context, no slot prints the
    // action's keys on one line, and otherwise a single key is printed.
    const Place p = place(a[0]);
    if (!p.action) {
        for (const controls::Action& action : p.context->actions)
            c.print(std::string(action.binding->action) + ": " + keysOf(prefs, action));
    } else if (p.slot < 0) {
        c.print(keysOf(prefs, *p.action));
    } else {
        // Does not pass through keysOf, so an empty slot shows whatever caption kNone has.
        c.print(controls::keyCaption(p.action->binding->key(prefs, p.slot)));
    }
}

}  // namespace

void registerKeyCommands(ConsoleRegistry& r) {
    r.addCommand("bind", "bind CONTEXT ACTION[.2] KEYNAME", bind);
    r.addCommand("bindings", "bindings [CONTEXT[.ACTION[.2]]]", bindings);
}

}  // namespace app
