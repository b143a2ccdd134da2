#pragma once
#include "platform/scene/ComponentList.h"
#include "platform/scene/SceneSystem.h"

namespace platform {

class Animation;
class Scene;

// Advances a scene's active Animation components once a frame by the scaled frame time.
class Animations final : public SceneSystem {
public:
    explicit Animations(Scene&) {}

    void add(Animation& a) { live_.add(a); }
    void remove(Animation& a) { live_.remove(a); }
    void frame() override;

private:
    ComponentList<Animation> live_;
};

}  // namespace platform
