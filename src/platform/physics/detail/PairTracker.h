#pragma once
// Which collider pairs overlap or touch, step after step. Physics .cpp files only.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/scene/Handle.h"

namespace platform {
class Collider;
}

namespace platform::physics_detail {

struct ContactEvent {
    enum class Type { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    Type type;
    Ref<Collider> a;
    Ref<Collider> b;
};

// Each step: begin(), then touch() for every pair found overlapping (triggers) or touching
// (solids), except the pairs of two colliders begin() was told stand still (nothing between them
// changed, so they are found, or not, as in the step before); then finish() lists what to report, the trigger's side of
// a pair first: for each pair still found, enter (the first time) then stay for triggers, or enter for solids that just
// met; then an exit for each trigger pair no longer found. A solid pair ends only once it has
// gone unfound for `apartSteps` steps in a row: the solver lets a body sliding along another
// lose touch for a step now and then, and one scrape is one collision.
class PairTracker {
public:
    explicit PairTracker(int apartSteps) : apartSteps_(apartSteps) {}

    void begin(bool (*standsStill)(const Collider&));
    void touch(Collider& a, Collider& b, bool trigger);
    void finish(std::vector<ContactEvent>& out);

    // Drops every pair of a collider that leaves; its trigger pairs end with an exit, each
    // handed to `exit` with the leaving collider first.
    void forget(Collider& c, const std::function<void(Collider& leaving, Collider& other)>& exit);

    bool contains(const Collider* a, const Collider* b) const { return index_.count(key(a, b)) != 0; }
    std::size_t size() const { return pairs_.size(); }

private:
    struct Pair {
        Collider* a;
        Collider* b;
        bool trigger;
        bool seen;   // found this step
        bool fresh;  // found for the first time this step
        int apart;   // solids: steps in a row not found
    };
    struct Key {
        const Collider* low;
        const Collider* high;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            const auto a = reinterpret_cast<std::uintptr_t>(k.low), b = reinterpret_cast<std::uintptr_t>(k.high);
            return std::hash<std::uintptr_t>{}(a * 0x9E3779B97F4A7C15ull ^ b);
        }
    };
    static Key key(const Collider* a, const Collider* b) { return a < b ? Key{a, b} : Key{b, a}; }
    void eraseAt(std::size_t i);

    int apartSteps_;
    std::vector<Pair> pairs_;
    std::unordered_map<Key, std::size_t, KeyHash> index_;
};

}  // namespace platform::physics_detail
