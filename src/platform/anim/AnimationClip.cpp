/*
 * Poses objects by applying tracks in the order added, so of two driving one property the later
 * wins.
 */
#include "platform/anim/AnimationClip.h"

namespace platform {

AnimationTrack& AnimationClip::track(std::string path, AnimatedProperty property) {
    return tracks_.emplace_back(std::move(path), property);
}

void AnimationClip::sample(SceneObject& root, float t) const {
    for (const AnimationTrack& track : tracks_) track.apply(root, t);
}

}  // namespace platform
