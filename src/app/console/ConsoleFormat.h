#pragma once
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace app {

// How the console prints values, the same in every locale: floats with up to 6 significant
// digits, vectors "x y z", rotations "x y z w", colours "r g b a", booleans "true"/"false".
class ConsoleFormat {
public:
    static std::string number(float value);
    static std::string vector(glm::vec3 v);
    // Euler angles, each in [0, 360): an angle a hair below 360 prints as 0, not "360".
    static std::string angles(glm::vec3 degrees);
    static std::string rotation(glm::quat q);
    static std::string color(glm::vec4 c);
    static std::string boolean(bool on) { return on ? "true" : "false"; }

    // Whether an expected value matches what a command printed: equal texts, or the same words
    // where every pair differs only as numbers within 1e-4.
    static bool matches(std::string_view printed, std::string_view expected);
};

}  // namespace app
