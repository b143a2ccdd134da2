#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"
#include "platform/scene/Script.h"

namespace platform {

// The scene's scripts of type T, in scene order, for code that looks for them on every input
// (the car's controls, the walking sticks): one scan of the scene's scripts, repeated only once a
// script has joined the scene or one found has been destroyed, so a lookup walks this short list
// and finds what a full scan would. Through Scene::system<ScriptsOf<T>>(), so a new scene scans
// afresh.
template <class T>
class ScriptsOf final : public SceneSystem {
public:
    explicit ScriptsOf(Scene& scene) : scene_(scene) {}

    // Every one, active or not.
    const std::vector<Ref<T>>& all() {
        const bool gone = std::ranges::any_of(found_, [](const Ref<T>& t) { return !t; });
        if (gone || scannedAt_ != scene_.scriptsAdded()) scan();
        return found_;
    }
    // The first that is active and enabled, or nullptr.
    T* firstActive() {
        for (const Ref<T>& t : all())
            if (t->isActiveAndEnabled()) return t.get();
        return nullptr;
    }

private:
    void scan() {
        found_.clear();
        for (Script* s : scene_.scripts())
            if (auto* t = dynamic_cast<T*>(s)) found_.emplace_back(t);
        scannedAt_ = scene_.scriptsAdded();
    }

    Scene& scene_;
    std::vector<Ref<T>> found_;
    std::uint64_t scannedAt_ = UINT64_MAX;  // scriptsAdded() at the last scan; none yet
};

}  // namespace platform
