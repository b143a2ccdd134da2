/*
 * Turns the touches reported during a step into enter, stay and exit events. A step runs begin,
 * then touch for each touching pair, then finish, which compares the seen marks with what the
 * table already held. Pairs sit in a dense vector, and a map from key to index must follow every
 * move in it.
 */
#include "platform/physics/detail/PairTracker.h"

#include "platform/physics/Collider.h"

namespace platform::physics_detail {

void PairTracker::begin(bool (*standsStill)(const Collider&)) {
    // A pair whose two sides both stand still keeps its mark from before, so it lasts without
    // being touched again.
    for (Pair& p : pairs_)
        if (!standsStill(*p.a) || !standsStill(*p.b)) p.seen = false;
}

void PairTracker::touch(Collider& a, Collider& b, bool trigger) {
    auto [it, inserted] = index_.try_emplace(key(&a, &b), pairs_.size());
    if (inserted) {
        // The trigger's side hears of an overlap first.
        if (b.isTrigger && !a.isTrigger) pairs_.push_back({&b, &a, trigger, true, true, 0});
        else pairs_.push_back({&a, &b, trigger, true, true, 0});
        return;
    }
    Pair& p = pairs_[it->second];
    p.seen = true;
    p.apart = 0;
}

void PairTracker::finish(std::vector<ContactEvent>& out) {
    using Type = ContactEvent::Type;
    std::vector<std::size_t> ended;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (!p.seen) {
            // A trigger pair ends at its first missed step, a solid one after apartSteps_ misses
            // in a row: with 3, a touch after two misses resets the count and brings no second
            // CollisionEnter.
            if (p.trigger || ++p.apart >= apartSteps_) ended.push_back(i);
            continue;
        }
        if (p.trigger) {
            if (p.fresh) out.push_back({Type::TriggerEnter, p.a, p.b});
            out.push_back({Type::TriggerStay, p.a, p.b});
        } else if (p.fresh) {
            out.push_back({Type::CollisionEnter, p.a, p.b});
        }
        p.fresh = false;
    }
    // Back to front, so the swap-removal never moves a pair still to be erased.
    for (auto it = ended.rbegin(); it != ended.rend(); ++it) {
        const Pair p = pairs_[*it];
        if (p.trigger) out.push_back({Type::TriggerExit, p.a, p.b});
        eraseAt(*it);
    }
}

void PairTracker::forget(Collider& c, const std::function<void(Collider&, Collider&)>& exit) {
    std::vector<Collider*> exitsTo;
    // Going backwards, the pair that eraseAt moves into slot i has already been looked at.
    for (std::size_t i = pairs_.size(); i-- > 0;) {
        const Pair p = pairs_[i];
        if (p.a != &c && p.b != &c) continue;
        if (p.trigger) exitsTo.push_back(p.a == &c ? p.b : p.a);
        eraseAt(i);
    }
    // Only after the table is settled: an exit handler may make more colliders leave.
    std::vector<Ref<Collider>> others(exitsTo.begin(), exitsTo.end());
    // The partners were gathered back to front, so this reverse walk tells them in table order.
    for (auto it = others.rbegin(); it != others.rend(); ++it)
        if (Collider* other = it->get()) exit(c, *other);
}

void PairTracker::eraseAt(std::size_t i) {
    index_.erase(key(pairs_[i].a, pairs_[i].b));
    // The last pair fills the gap and its index entry is redirected; when i is itself last, that
    // would bring back the key just erased.
    if (i + 1 != pairs_.size()) {
        pairs_[i] = pairs_.back();
        index_[key(pairs_[i].a, pairs_[i].b)] = i;
    }
    pairs_.pop_back();
}

}  // namespace platform::physics_detail
