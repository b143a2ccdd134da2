#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/ReplaySource.h"
#include "platform/replay/PoseStream.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace core {

// Plays a pose stream without re-simulating: the car and the tracked bodies that are still in the
// scene are put where the stream has them, and close() puts every one back where it stood. Meant
// for a frozen world (time scale 0), where nothing else moves them meanwhile.
class PoseStreamReplay final : public ReplaySource {
public:
    // `bodies[id]` is the object of the stream's tracked body `id`, empty for one that is gone.
    // `riders` keep their place on the car as it moves (its wheels, which the car's physics
    // places in the world, not below the car).
    PoseStreamReplay(platform::replay::PoseStream stream, platform::SceneObject& car,
                     const std::vector<platform::Ref<platform::SceneObject>>& bodies,
                     const std::vector<platform::Ref<platform::SceneObject>>& riders = {});

    float duration() const override;
    void showAt(float seconds) override;
    void close() override;

private:
    struct Placed {
        platform::Ref<platform::SceneObject> object;
        glm::vec3 position;
        glm::quat rotation;
    };
    static Placed placedNow(platform::SceneObject& o);
    static void place(platform::SceneObject& o, const platform::replay::BodyPose& pose);

    platform::replay::PoseStream stream_;
    Placed car_;
    std::vector<Placed> bodies_;                     // by the stream's body id; an empty object for one that is gone
    std::vector<Placed> riders_;                     // as they stand now
    std::vector<platform::replay::BodyPose> onCar_;  // each rider's pose in the car's own space
};

}  // namespace core
