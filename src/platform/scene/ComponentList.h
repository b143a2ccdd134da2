#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {

// The live components of one kind, kept by the per-scene system that drives them. A component
// adds itself when it is activated and removes itself when it is deactivated (which also runs
// before it is destroyed), so every entry is live. A component may be removed, or another added,
// while the list is walked: a removed one is skipped, an added one waits for the next walk.
template <class T>
class ComponentList {
public:
    void add(T& c) { items_.push_back(&c); }
    void remove(T& c) {
        auto it = std::find(items_.begin(), items_.end(), &c);
        if (it == items_.end()) return;
        if (walking_ == 0) items_.erase(it);
        else {
            *it = nullptr;
            gaps_ = true;
        }
    }
    template <class F>
    void forEach(F&& f) const {
        ++walking_;
        const std::size_t n = items_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (T* t = items_[i]) f(*t);
        if (--walking_ == 0 && gaps_) {
            items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
            gaps_ = false;
        }
    }

private:
    mutable std::vector<T*> items_;
    mutable int walking_ = 0;
    mutable bool gaps_ = false;
};

}  // namespace platform
