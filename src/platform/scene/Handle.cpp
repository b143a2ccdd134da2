/*
 * Gives each Handled a slot in one process-wide table and resolves handles by index plus
 * generation, reusing the slots of destroyed objects.
 */
#include "platform/scene/Handle.h"

namespace platform {
namespace {

struct Slot {
    Handled* live = nullptr;
    // Starts above 0, the generation an emptied reference carries.
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

Handled::Handled() {
    Table& t = table();
    if (t.free.empty()) {
        index_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    } else {
        index_ = t.free.back();
        t.free.pop_back();
    }
    t.slots[index_].live = this;
    generation_ = t.slots[index_].generation;
}

Handled::~Handled() {
    Table& t = table();
    Slot& s = t.slots[index_];
    s.live = nullptr;
    // A slot first used at generation 1 moves to 2 here, so a handle still holding 1 fails
    // lookup() even after a new object takes the slot.
    ++s.generation;
    t.free.push_back(index_);
}

Handled* Handled::lookup(std::uint32_t index, std::uint32_t generation) {
    const Table& t = table();
    if (index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[index];
    return s.generation == generation ? s.live : nullptr;
}

std::vector<Handled*> Handled::everyLive() {
    std::vector<Handled*> live;
    for (const Slot& s : table().slots)
        if (s.live) live.push_back(s.live);
    return live;
}

}  // namespace platform
