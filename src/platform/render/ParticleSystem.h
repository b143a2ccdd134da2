#pragma once
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace platform {

// Emits particles (smoke) from its object, simulated once a frame in scaled game time, so a
// paused game holds them. Particles are in world space: they stay where they were emitted when
// the object moves on. At most maxParticles live at once. Stopping ends emission and lets the
// living ones fade out; deactivation clears them.
class ParticleSystem final : public Component {
public:
    struct Particle {
        glm::vec3 position;  // world
        glm::vec3 velocity;  // world units per second
        float age;           // seconds
        float lifetime;      // seconds
        float size;          // world units
    };

    bool playOnAwake = true;  // plays on each activation
    float emissionRate = 20;  // particles per second
    float lifetime = 2;       // seconds
    float startSpeed = 1;     // world units per second, along the object's +y, spread by `spread`
    float spread = 0.3f;      // random sideways part of the start direction, 0..1
    float startSize = 0.5f;   // world units
    glm::vec4 color{0.8f, 0.8f, 0.8f, 0.6f};
    glm::vec3 gravity{0, 0, 0};  // acceleration, world units per second squared
    int maxParticles = 200;

    void play() { emitting_ = true; }
    void stop() { emitting_ = false; }
    // Emitting (living particles may remain after stop).
    bool isPlaying() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // ParticleSystems side: ages, moves and emits for dt game seconds.
    void simulate(float dt);

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    void emit();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitDebt_ = 0;  // fraction of a particle owed from earlier frames
};

}  // namespace platform
