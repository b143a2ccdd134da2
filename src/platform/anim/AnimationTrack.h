#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

class SceneObject;

// What an animation track drives on its target object.
enum class AnimatedProperty {
    LocalPosition,     // Transform, xyz
    LocalEuler,        // Transform, degrees xyz, interpolated per angle
    LocalScale,        // Transform, xyz
    AnchoredPosition,  // RectTransform, xy
    SizeDelta,         // RectTransform, xy
    ImageColor,        // Image, rgba
    TextColor,         // Text, rgba
    MaterialColor,     // the MeshRenderer's first material's "_Color", rgba (shared by its users)
    Active,            // the object's own flag: on where the value's x is above 0.5, stepped
};

// One property of one object, keyed over a clip's time. The target is found below the animated
// object by a relative path ("" for the object itself, "Door/Handle"), active or not, each time
// the track is applied; a missing target or component is skipped.
class AnimationTrack {
public:
    struct Key {
        float time;       // seconds from the clip's start
        glm::vec4 value;  // the components the property uses, from x on
    };

    AnimationTrack(std::string path, AnimatedProperty property) : path_(std::move(path)), property_(property) {}

    // Adds a key, kept in time order. Returns the track for chaining.
    AnimationTrack& key(float time, glm::vec4 value);
    AnimationTrack& key(float time, glm::vec3 value) { return key(time, glm::vec4(value, 0)); }
    AnimationTrack& key(float time, float value) { return key(time, glm::vec4(value, 0, 0, 0)); }

    // The value at time t: linear between keys (stepped for Active), held before the first key
    // and after the last. Zero for a track with no keys.
    glm::vec4 valueAt(float t) const;
    // Writes the value at time t to the target below root.
    void apply(SceneObject& root, float t) const;

private:
    std::string path_;
    AnimatedProperty property_;
    std::vector<Key> keys_;
};

}  // namespace platform
