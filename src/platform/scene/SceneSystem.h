#pragma once

namespace platform {

// A per-scene service that the frame loop drives (physics, animation, sound cursors...). Created
// on first use through Scene::system<T>() and destroyed with the scene, after every object.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // One fixed step of dt seconds, after every script's physicsStep.
    virtual void step(float /*dt*/) {}
    // Once a frame, after every script's frame and before timed sequences resume.
    virtual void frame() {}
};

}  // namespace platform
