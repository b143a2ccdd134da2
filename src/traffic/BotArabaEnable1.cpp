/*
 * Deactivates yee on waking, then copies its position to ColliderYee every 3 s; the sequence
 * repeats by running itself again, even when either reference is missing.
 */
#include "traffic/BotArabaEnable1.h"

#include "platform/reflect/Reflection.h"

namespace traffic {

void BotArabaEnable1::reflect(platform::Reflection& r) {
    r.field("ColliderYee", ColliderYee);
    r.field("yee", yee);
}

void BotArabaEnable1::wake() {
    if (yee) yee->setActive(false);
    run(keepProxyOnCar());
}

platform::Sequence BotArabaEnable1::keepProxyOnCar() {
    if (ColliderYee && yee) ColliderYee->transform().setPosition(yee->transform().position());
    co_await wait(3);
    run(keepProxyOnCar());
}

}  // namespace traffic
