#pragma once
#include "platform/scene/ComponentList.h"
#include "platform/scene/SceneSystem.h"

namespace platform {

class ParticleSystem;
class Scene;

// Simulates a scene's active particle systems once a frame by the scaled frame time.
class ParticleSystems final : public SceneSystem {
public:
    explicit ParticleSystems(Scene&) {}

    void add(ParticleSystem& p) { live_.add(p); }
    void remove(ParticleSystem& p) { live_.remove(p); }
    void frame() override;

    template <class F>
    void forEach(F&& f) const {
        live_.forEach(f);
    }

private:
    ComponentList<ParticleSystem> live_;
};

}  // namespace platform
