#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace garage {

class ZarvoColor;

// Walks the garage's character stand (the object it sits on) between two places on the floor: in
// view beside the car while the garage view shows the whole car (the overview, where the
// character browser is), and aside, clear of every close-up, while a shop's close-up is open. It
// follows the view's genelOk each frame; the walking clip follows from the stand's motion.
class CharacterStandWalk final : public platform::Script {
public:
    std::string_view className() const override { return "CharacterStandWalk"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<ZarvoColor> view;
    glm::vec3 shown{0};      // world position in view of the overview
    float shownHeading = 0;  // degrees about y at rest there, facing the overview
    glm::vec3 aside{0};      // world position clear of every close-up
    float speed = 1.8f;      // metres per second

protected:
    void frame() override;
};

}  // namespace garage
