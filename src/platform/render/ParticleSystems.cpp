/*
 * Passes the same scaled frame time to every registered particle system; a zero step changes
 * nothing.
 */
#include "platform/render/ParticleSystems.h"

#include "platform/engine/Engine.h"
#include "platform/render/ParticleSystem.h"

namespace platform {

void ParticleSystems::frame() {
    const float dt = Engine::current().time().deltaTime();
    live_.forEach([dt](ParticleSystem& p) { p.simulate(dt); });
}

}  // namespace platform
