/*
 * Keeps two poses per object, from the last step and the one before, and blends between them for
 * drawing. step detects a move by the transform's change count and copies the moved entries to a
 * small table; drawnLocalPose reads only that table.
 */
#include "platform/render/gl/PoseHistory.h"

#include <glm/geometric.hpp>

#include "platform/scene/Scene.h"

namespace platform {

void PoseHistory::step(float) {
    moving_.clear();
    scene_.forEachObject([this](SceneObject& o) {
        const Transform& t = o.transform();
        const Pose now{t.localPosition(), t.localRotation()};
        auto [it, added] =
            entries_.try_emplace(o.handleIndex(), Entry{o.handleGeneration(), t.changeCount(), now, now});
        Entry& e = it->second;
        if (added) return;
        // The index now belongs to another object, which must not slide in from the old one's
        // place.
        if (e.generation != o.handleGeneration()) {
            e = Entry{o.handleGeneration(), t.changeCount(), now, now};
            return;
        }
        const bool changed = e.changeCount != t.changeCount();
        // e.current still holds the last step's pose here, so this must come before it is
        // overwritten. With both poses equal, a teleport blends to no motion.
        e.previous = changed && glm::distance(e.current.position, now.position) <= kTeleportDistance ? e.current : now;
        e.current = now;
        e.changeCount = t.changeCount();
        // moving_ holds copies, so the entry must be complete by now.
        if (changed) moving_.emplace(o.handleIndex(), e);
    });
}

std::optional<PoseHistory::Pose> PoseHistory::drawnLocalPose(const SceneObject& object, float fraction) const {
    auto it = moving_.find(object.handleIndex());
    if (it == moving_.end()) return std::nullopt;
    const Entry& e = it->second;
    // Changed in the last step and not since.
    if (e.generation != object.handleGeneration() || e.changeCount != object.transform().changeCount())
        return std::nullopt;
    const float f = glm::clamp(fraction, 0.0f, 1.0f);
    return Pose{glm::mix(e.previous.position, e.current.position, f),
                glm::slerp(e.previous.rotation, e.current.rotation, f)};
}

}  // namespace platform
