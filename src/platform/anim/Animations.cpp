/*
 * Steps the registered animations by the frame's scaled time, or leaves them alone when none has
 * passed.
 */
#include "platform/anim/Animations.h"

#include "platform/anim/Animation.h"
#include "platform/engine/Engine.h"

namespace platform {

void Animations::frame() {
    const float dt = Engine::current().time().deltaTime();
    if (dt <= 0) return;  // paused: every pose holds
    live_.forEach([dt](Animation& a) { a.advance(dt); });
}

}  // namespace platform
