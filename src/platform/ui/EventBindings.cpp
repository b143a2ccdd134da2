/*
 * Fills and runs the per-event lists of actions that a UI element holds. The bind functions each
 * pair a label and a target handle with a callable and append them to the event's list; run walks
 * that list in order and calls the entries whose target still exists. Nothing here merges or
 * removes entries, so binding the same action twice runs it twice.
 */
#include "platform/ui/EventBindings.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/replay/RunTape.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/system/Log.h"

namespace platform {

void EventBindings::bindOperation(PointerEventType event, Script& script, std::string_view operation) {
    std::string label = std::string(script.className()) + "." + std::string(operation);
    const Reflection surface = Reflection::of(script);
    const Reflection::Operation* op = surface.findOperation(operation);
    if (!op) {
        Log::write("UI: " + object().path() + " binds " + label + ", which is not a public operation");
        assert(!"binding an operation the script's reflect() does not declare");
        return;
    }
    Binding b{std::move(label), {}, op->call};
    b.target.rebind(&script);
    lists_[index(event)].push_back(std::move(b));
}

void EventBindings::bindSetActive(PointerEventType event, Ref<SceneObject> target, bool on) {
    std::string label = "SetActive " + (target ? target->path() : std::string("none")) + (on ? " true" : " false");
    // The action holds a handle of its own and resolves it when it runs, not when it is bound. An
    // empty target is still stored, labelled "SetActive none true" or "false", and run skips it.
    Binding b{std::move(label), target, [target, on] {
                  if (SceneObject* o = target.get()) o->setActive(on);
              }};
    lists_[index(event)].push_back(std::move(b));
}

void EventBindings::bindHandler(PointerEventType event, Component& owner, std::string label,
                                std::function<void()> action) {
    Binding b{std::move(label), {}, std::move(action)};
    b.target.rebind(&owner);
    lists_[index(event)].push_back(std::move(b));
}

bool EventBindings::isBound(PointerEventType event, std::string_view label) const {
    return std::ranges::any_of(bindings(event), [&](const Binding& b) { return b.label == label; });
}

void EventBindings::run(PointerEventType event) const {
    const std::vector<Binding>& list = lists_[index(event)];
    const std::size_t n = list.size();
    if (n == 0) return;
    // The player's input as a replay will deliver it again.
    replay::RunTape* tape = Engine::exists() ? &Engine::current().tape() : nullptr;
    if (tape) tape->bindingsRunning(*this, event);
    // The count is fixed before the first action, and indexing stays valid if an action makes the
    // list reallocate.
    for (std::size_t i = 0; i < n; ++i) {
        // Copied: the action may add bindings to this very list.
        const Binding b = list[i];
        // Tested at each entry's turn, so an earlier action that destroys a later target also
        // stops that later action.
        if (!b.target.empty()) b.action();
    }
    if (tape) tape->bindingsDone();
}

}  // namespace platform
