/*
 * Once wake has deactivated the car, each round copies its position to the proxy, waits 3 s and
 * runs the sequence anew; with either object missing, a round only waits.
 */
#include "traffic/TrafficCarProxyKeeper.h"

#include "platform/reflect/Reflection.h"

namespace traffic {

void TrafficCarProxyKeeper::reflect(platform::Reflection& r) {
    r.field("ColliderYee", ColliderYee);
    r.field("yee", yee);
}

void TrafficCarProxyKeeper::wake() {
    if (yee) yee->setActive(false);
    run(keepProxyOnCar());
}

platform::Sequence TrafficCarProxyKeeper::keepProxyOnCar() {
    if (ColliderYee && yee) ColliderYee->transform().setPosition(yee->transform().position());
    co_await wait(3);
    run(keepProxyOnCar());
}

}  // namespace traffic
