#include "platform/time/Sequence.h"

#include <algorithm>

namespace platform {
namespace {
// Frame times are floats summed into doubles; a due time a rounding error away counts as reached.
constexpr double kSlack = 1e-6;
}  // namespace

void Wait::await_suspend(Sequence::Handle h) const noexcept {
    SequenceEntry& e = *h.promise().entry;
    e.unscaled = unscaled;
    double& base = unscaled ? e.unscaledBase : e.base;
    e.due = base + std::max(0.0, seconds);
    base = e.due;
    e.notBeforeFrame = seconds > 0 ? 0 : e.scheduler->clock().frame + 1;
}

bool SequenceHandle::running() const { return scheduler_ && scheduler_->running(id_); }

void SequenceHandle::stop() {
    if (scheduler_) scheduler_->stop(id_);
}

SequenceScheduler::~SequenceScheduler() {
    for (auto& e : entries_) e->handle.destroy();
}

SequenceHandle SequenceScheduler::start(Script& owner, Sequence seq, const Clock& now) {
    clock_ = now;
    auto entry = std::make_unique<SequenceEntry>();
    SequenceEntry& e = *entry;
    e.handle = seq.release();
    e.owner = &owner;
    e.id = nextId_++;
    e.scheduler = this;
    // Started from inside another sequence: count from the moment that one's wait became due,
    // so a cycle that restarts itself keeps its phase.
    e.base = current_ ? current_->base : now.time;
    e.unscaledBase = current_ ? current_->unscaledBase : now.unscaledTime;
    e.handle.promise().entry = &e;
    entries_.push_back(std::move(entry));
    const std::uint64_t id = e.id;
    resume(e);
    sweep();
    return running(id) ? SequenceHandle(this, id) : SequenceHandle();
}

void SequenceScheduler::resume(SequenceEntry& e) {
    SequenceEntry* outer = current_;
    current_ = &e;
    e.running = true;
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    current_ = outer;
}

void SequenceScheduler::resumeDue(const Clock& now) {
    clock_ = now;
    // Sequences started while resuming are appended and looked at in the same pass.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        SequenceEntry* e = entries_[i].get();
        while (!e->cancelled && !e->handle.done() && now.frame >= e->notBeforeFrame &&
               e->due <= (e->unscaled ? now.unscaledTime : now.time) + kSlack) {
            // The clock that did not count this wait restarts from now.
            if (e->unscaled) e->base = now.time;
            else e->unscaledBase = now.unscaledTime;
            resume(*e);
        }
    }
    sweep();
}

void SequenceScheduler::sweep() {
    if (depth_ > 0) return;  // never free a frame while some sequence up the stack is running
    auto gone = [](const std::unique_ptr<SequenceEntry>& e) {
        if (!(e->cancelled || e->handle.done())) return false;
        e->handle.destroy();
        return true;
    };
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), gone), entries_.end());
}

void SequenceScheduler::stopAll(const Script& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) e->cancelled = true;
    sweep();
}

void SequenceScheduler::stop(std::uint64_t id) {
    for (auto& e : entries_)
        if (e->id == id) e->cancelled = true;
    sweep();
}

bool SequenceScheduler::running(std::uint64_t id) const {
    for (const auto& e : entries_)
        if (e->id == id) return !e->cancelled && !e->handle.done();
    return false;
}

}  // namespace platform
