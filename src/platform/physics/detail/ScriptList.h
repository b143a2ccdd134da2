#pragma once
// The scripts on one object, kept up to date cheaply. Physics .cpp files only.
#include <cstddef>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace platform::physics_detail {

// Components are only ever added to a live object (they go with it), so the scripts seen so far
// stay valid and only new components need a look.
class ScriptList {
public:
    const std::vector<Script*>& of(const SceneObject& o) {
        const auto& components = o.components();
        for (; scanned_ < components.size(); ++scanned_)
            if (auto* s = dynamic_cast<Script*>(components[scanned_].get())) scripts_.push_back(s);
        return scripts_;
    }

private:
    std::size_t scanned_ = 0;
    std::vector<Script*> scripts_;
};

}  // namespace platform::physics_detail
