/*
 * Switches states and runs the hooks around each switch. Playing, activation and deactivation all
 * go through enter and exitCurrent, which set current_ before the enter hooks run and clear it
 * before the exit hooks do.
 */
#include "platform/anim/Animator.h"

namespace platform {
namespace {
AnimatorState* find(const std::vector<std::unique_ptr<AnimatorState>>& states, std::string_view name) {
    for (const auto& s : states)
        if (s->name() == name) return s.get();
    return nullptr;
}
}  // namespace

AnimatorState& Animator::addState(std::string name) {
    states_.push_back(std::make_unique<AnimatorState>(std::move(name)));
    return *states_.back();
}

const AnimatorState* Animator::state(std::string_view name) const { return find(states_, name); }

void Animator::play(std::string_view stateName) {
    if (!isActiveAndEnabled()) return;
    AnimatorState* next = find(states_, stateName);
    if (!next || next == current_) return;
    exitCurrent();
    if (isActiveAndEnabled()) enter(*next);  // an exit hook may have switched the animator off
}

void Animator::enter(AnimatorState& s) {
    current_ = &s;
    // Indexing and rereading size() still work if a hook attaches another script to this state,
    // where an iterator could be invalidated.
    for (std::size_t i = 0; i < s.scripts().size(); ++i) s.scripts()[i]->stateEnter(*this, s, 0);
}

void Animator::exitCurrent() {
    AnimatorState* s = current_;
    if (!s) return;
    // Cleared first, so an exit hook that deactivates the animator finds no current state and the
    // hooks are not run twice.
    current_ = nullptr;
    for (std::size_t i = 0; i < s->scripts().size(); ++i) s->scripts()[i]->stateExit(*this, *s, 0);
}

void Animator::onActivated() {
    if (!states_.empty()) enter(*states_.front());
}

void Animator::onDeactivated() { exitCurrent(); }

}  // namespace platform
