#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {

// Change handlers registered by components (a script listening to a slider). Each is skipped
// once its owner is destroyed, so a handler never runs on a dead script. They run in the order
// they were added, synchronously inside the call that made the change.
template <class... Args>
class Handlers {
public:
    void add(Component& owner, std::function<void(Args...)> fn) {
        entries_.push_back({Ref<Component>(owner), std::move(fn)});
    }
    void run(Args... args) const {
        // A handler may add handlers: those run from the next change on.
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Entry e = entries_[i];
            if (e.owner) e.fn(args...);
        }
    }

private:
    struct Entry {
        Ref<Component> owner;
        std::function<void(Args...)> fn;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform
