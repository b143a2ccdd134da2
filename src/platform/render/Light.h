#pragma once
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace platform {

// A light at its object, lighting only while active and enabled. Directional and spot lights
// shine along the object's +z.
class Light final : public Component {
public:
    enum class Type { Directional, Point, Spot };

    glm::vec4 color() const { return color_; }
    void setColor(glm::vec4 c) { color_ = c; }

    Type type = Type::Point;
    float intensity = 1;
    float range = 10;      // world units, point and spot
    float spotAngle = 30;  // full cone angle, degrees

private:
    glm::vec4 color_{1, 1, 1, 1};
};

}  // namespace platform
