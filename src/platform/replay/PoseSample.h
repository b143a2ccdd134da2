#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform::replay {

// Where a body stood at a sample: world metres and a unit rotation.
struct BodyPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A moving body near the car at one sample; `id` indexes PoseStream::bodies.
struct TrackedPose {
    std::uint32_t id = 0;
    BodyPose pose;
};

// One moment of a run, as a ghost or an instant replay draws it.
struct PoseSample {
    std::uint32_t step = 0;           // physics steps since the run began (one is 0.02 s of game time)
    BodyPose car;                     // the driven car
    float steer = 0;                  // its front wheels' angle, degrees, positive right
    std::vector<TrackedPose> others;  // the moving bodies near it, by rising id

    double time() const;  // game seconds since the run began: step × 0.02
};

// What a tracked body is, for whoever draws it: its tag ("BotCar"...) and its object's path in the
// scene of the run.
struct TrackedBody {
    std::string tag;
    std::string path;
};

}  // namespace platform::replay
