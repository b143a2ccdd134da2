#pragma once
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace platform {

// A glare drawn over the view where its object's position is visible, while active and enabled.
class LensFlare final : public Component {
public:
    glm::vec4 color{1, 1, 1, 1};
    float brightness = 1;
};

}  // namespace platform
