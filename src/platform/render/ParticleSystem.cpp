/*
 * Moves, expires and emits particles each frame. Activation registers the component with the
 * scene's ParticleSystems, which then drives simulate.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/render/ParticleSystems.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace platform {

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go first, making room under the cap for this frame's new ones.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    // Fractions carry over: at 20 per second and 0.016 s a frame adds 0.32, so the fourth reaches
    // 1.28, emits one and keeps 0.28.
    emitDebt_ += emissionRate * dt;
    const float due = std::floor(emitDebt_);
    emitDebt_ -= due;
    // Past the cap the surplus is dropped rather than owed, so a long stall emits no burst.
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    // Compared as floats, so a huge due is never cast to int.
    const int count = due < static_cast<float>(room) ? static_cast<int>(due) : room;
    for (int i = 0; i < count; ++i) emit();
}

void ParticleSystem::emit() {
    Random& random = Engine::current().random();
    const glm::vec3 up = transform().up();
    const glm::vec3 side(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
    glm::vec3 dir = up + side * spread;
    // A sideways part that cancels up leaves no direction to normalize, so up is used.
    dir = glm::length(dir) > 1e-6f ? glm::normalize(dir) : up;
    particles_.push_back({transform().position(), dir * startSpeed, 0, lifetime, startSize});
}

void ParticleSystem::onActivated() {
    scene().system<ParticleSystems>().add(*this);
    if (playOnAwake) play();
}

void ParticleSystem::onDeactivated() {
    emitting_ = false;
    particles_.clear();
    emitDebt_ = 0;
    if (auto* all = scene().findSystem<ParticleSystems>()) all->remove(*this);
}

}  // namespace platform
