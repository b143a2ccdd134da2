/*
 * Shows and changes the game's key and pad bindings from the console. Both commands turn a dotted
 * name into a Place, which says which context, action and slot is meant, and then read or write
 * the engine's preferences through the controls functions. Names are resolved before anything is
 * written, so a misspelt context, action, key or button throws a ConsoleError and leaves the
 * bindings as they were. Nothing is kept here between commands.
 */
#include "app/console/KeyCommands.h"

#include <string>

#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleRegistry.h"
#include "core/KeyTables.h"
#include "platform/engine/Engine.h"
#include "platform/input/PadButton.h"
#include "platform/input/Scancode.h"

namespace app {
namespace {

namespace controls = core::controls;
namespace sc = platform::scancode;

// Both markers lie outside the real key slots: -1 says that no slot was named, and kSlots is one
// past the last index, so neither can be mistaken for a key's place.
constexpr int kBothKeys = -1;
constexpr int kPadButton = platform::KeyBinding::kSlots;

struct Place {
    const controls::Context* context;
    const controls::Action* action;  // null for a whole context
    int slot;                        // 0, 1, kBothKeys or kPadButton
};

// "driving", "driving.throttle", "driving.throttle.2" or "police.siren1.pad".
Place place(std::string_view name) {
    const std::size_t dot = name.find('.');
    // Without a dot, find gives npos and substr takes the whole name, so a bare context needs no
    // case of its own.
    const std::string_view contextName = name.substr(0, dot);
    const controls::Context* context = controls::findContext(contextName);
    if (!context) throw ConsoleError("no key context '" + std::string(contextName) + "'");
    // The -1 here equals kBothKeys, so callers must test action for null before they look at the
    // slot.
    if (dot == std::string_view::npos) return {context, nullptr, -1};
    std::string_view actionName = name.substr(dot + 1);
    int slot = kBothKeys;
    if (actionName.ends_with(".2") || actionName.ends_with(".1")) {
        // For "throttle.2" this gives '2' - '1' = 1, and dropping two characters leaves "throttle"
        // to look up.
        slot = actionName.back() - '1';
        actionName.remove_suffix(2);
    } else if (actionName.ends_with(".pad")) {
        slot = kPadButton;
        actionName.remove_suffix(4);
    }
    const controls::Action* action = controls::findAction(*context, actionName);
    if (!action) throw ConsoleError("no action '" + std::string(actionName) + "' in " + std::string(context->name));
    // Checked while the name is resolved, so binding and printing refuse such an action alike.
    if (slot == kPadButton && !action->binding->hasPadButton())
        throw ConsoleError(std::string(context->name) + "." + std::string(actionName) + " has no pad button to bind");
    return {context, action, slot};
}

std::string holderName(const controls::Holder& holder) {
    return std::string(holder.context->name) + "." + std::string(holder.action->binding->action);
}

// The pad button as `pad` takes it, "-" for none.
std::string padOf(const platform::PrefsStore& prefs, const controls::Action& a) {
    const std::string button = a.binding->padButton(prefs);
    return button.empty() ? "-" : button;
}

void bindPad(platform::PrefsStore& prefs, const Place& p, std::string_view name) {
    const std::string_view button = platform::padbutton::find(name);
    if (button.empty()) throw ConsoleError("unknown pad button '" + std::string(name) + "'");
    // A returned holder means the button was refused because that other action has it; an empty
    // result means it was bound.
    if (const auto holder = controls::rebindPad(prefs, *p.context, *p.action, button))
        throw ConsoleError(std::string(button) + " is already used by " + holderName(*holder));
}

// Empty slots are skipped, so an action with only its second key set prints that key alone, with
// no sign of which place it fills.
std::string keysOf(const platform::PrefsStore& prefs, const controls::Action& a) {
    std::string out;
    for (int slot = 0; slot < platform::KeyBinding::kSlots; ++slot) {
        const int code = a.binding->key(prefs, slot);
        if (code == sc::kNone) continue;
        out += (out.empty() ? "" : ", ") + controls::keyCaption(code);
    }
    return out.empty() ? "-" : out;
}

void bind(ConsoleContext& c, const ConsoleArgs& a) {
    if (a.size() < 3) a.usageError();
    const std::string contextName(a[0]);
    // Joining the words lets place do all the parsing: "driving" and "throttle.2" become
    // "driving.throttle.2", slot 1. The joined name always has a dot, so p.action is never null
    // below.
    const Place p = place(contextName + "." + std::string(a[1]));
    platform::PrefsStore& prefs = c.engine().prefs();
    if (p.slot == kPadButton) return bindPad(prefs, p, a.rest(2));
    const std::string_view keyName = a.rest(2);
    const int code = sc::fromName(keyName);
    if (code == sc::kNone) throw ConsoleError("unknown key '" + std::string(keyName) + "'");
    // An action named without a suffix has slot -1, which is turned into 0 here, so the key goes
    // to the first place and the second stays.
    if (const auto holder = controls::rebind(prefs, *p.context, *p.action, p.slot < 0 ? 0 : p.slot, code))
        throw ConsoleError(controls::keyCaption(code) + " is already used by " + holderName(*holder));
}

void bindings(ConsoleContext& c, const ConsoleArgs& a) {
    a.requireCount(0, 1);
    const platform::PrefsStore& prefs = c.engine().prefs();
    if (a.size() == 0) {
        for (const controls::Context& context : controls::contexts())
            for (const controls::Action& action : context.actions)
                c.print(std::string(context.name) + "." + std::string(action.binding->action) + ": " +
                        keysOf(prefs, action));
        return;
    }
    const Place p = place(a[0]);
    // The whole context has to be handled first, since its slot also equals kBothKeys and the
    // branches below dereference the action.
    if (!p.action) {
        for (const controls::Action& action : p.context->actions)
            c.print(std::string(action.binding->action) + ": " + keysOf(prefs, action));
    } else if (p.slot == kBothKeys) {
        c.print(keysOf(prefs, *p.action));
    } else if (p.slot == kPadButton) {
        c.print(padOf(prefs, *p.action));
    } else {
        c.print(controls::keyCaption(p.action->binding->key(prefs, p.slot)));
    }
}

}  // namespace

void registerKeyCommands(ConsoleRegistry& r) {
    r.addCommand("bind", "bind CONTEXT ACTION[.2] KEYNAME | bind CONTEXT ACTION.pad BUTTON", bind);
    r.addCommand("bindings", "bindings [CONTEXT[.ACTION[.2|.pad]]]", bindings);
}

}  // namespace app
