/*
 * Advances the registered sources by unscaled frame time, so a zero time scale does not hold them.
 */
#include "platform/audio/SoundSources.h"

#include "platform/audio/SoundSource.h"
#include "platform/engine/Engine.h"

namespace platform {

void SoundSources::frame() {
    const float dt = Engine::current().time().unscaledDeltaTime();
    live_.forEach([dt](SoundSource& s) { s.advance(dt); });
}

}  // namespace platform
