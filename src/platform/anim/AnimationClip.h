#pragma once
#include <deque>
#include <string>

#include "platform/anim/AnimationTrack.h"

namespace platform {

class SceneObject;

// A named, timed set of tracks played by an Animation component.
class AnimationClip {
public:
    enum class Wrap { Once, Loop };

    AnimationClip(std::string name, float length, Wrap wrap) : name_(std::move(name)), length_(length), wrap_(wrap) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    Wrap wrap() const { return wrap_; }

    // Adds a track for a property of the object at path (relative to the animated object). The
    // reference stays valid as more tracks are added.
    AnimationTrack& track(std::string path, AnimatedProperty property);

    // Applies every track at time t (seconds, 0..length) to the objects below root.
    void sample(SceneObject& root, float t) const;

private:
    std::string name_;
    float length_;
    Wrap wrap_;
    std::deque<AnimationTrack> tracks_;
};

}  // namespace platform
