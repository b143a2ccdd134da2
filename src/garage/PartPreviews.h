#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace garage {

// Takes the shop tiles' pictures once: one shot a frame, each showing one part on a copy of the
// car out of the player's sight and rendering it into the texture its tile shows; after the last
// shot it switches its studio (its own object) off, so the studio costs nothing from then on.
class PartPreviews final : public platform::Script {
public:
    std::string_view className() const override { return "PartPreviews"; }
    void reflect(platform::Reflection& r) override;

    struct Shot {
        platform::Ref<platform::SceneObject> part;  // shown for its shot only
        std::string texture;                        // what its tile's image names
        glm::vec3 eye, target;                      // the camera, in the studio's space
    };
    platform::Ref<platform::Camera> camera;  // renders into each shot's texture in turn
    std::vector<Shot> shots;

protected:
    void frame() override;

private:
    std::size_t next_ = 0;
    platform::Ref<platform::SceneObject> shown_;  // the last shot's part
};

}  // namespace garage
