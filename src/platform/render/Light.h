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
    // A lamp that lights what it reaches smoothly (a ceiling lamp high over a room) may be lit at
    // the meshes' corners and blended across their faces, which costs next to nothing; the rest
    // (a car's own lamps, a flasher's sweep, a narrow pool on the road) are lit at every pixel.
    bool perVertex = false;

private:
    glm::vec4 color_{1, 1, 1, 1};
};

}  // namespace platform
