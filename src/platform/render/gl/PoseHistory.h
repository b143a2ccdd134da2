#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/SceneSystem.h"

namespace platform {

class Scene;
class SceneObject;

// Remembers where each object stood after the last two physics steps, so the renderer can draw
// what the steps move (bodies, and whatever scripts move in physicsStep) part of the way from
// one step to the next instead of jumping at 50 Hz under a 60 Hz display. An object touched
// since the last step (by a frame hook, a camera's follow, a teleport) is drawn where it is.
class PoseHistory final : public SceneSystem {
public:
    explicit PoseHistory(Scene& scene) : scene_(scene) {}

    // After each physics step: notes what that step moved.
    void step(float dt) override;

    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };
    // The local pose to draw an object at, `fraction` (0..1) of a step past the last one; nothing
    // when it should be drawn at its transform as it is.
    std::optional<Pose> drawnLocalPose(const SceneObject& object, float fraction) const;

    // A move of more than this in one step is a teleport, drawn at once rather than slid through.
    static constexpr float kTeleportDistance = 4;

private:
    struct Entry {
        std::uint32_t generation;
        std::uint32_t changeCount;
        Pose previous;
        Pose current;
    };

    Scene& scene_;
    std::unordered_map<std::uint32_t, Entry> entries_;  // by handle index
    // The entries the last step changed, apart: the renderer asks about every object each frame,
    // and a table of the few that move answers most of those questions from the cache.
    std::unordered_map<std::uint32_t, Entry> moving_;
};

}  // namespace platform
