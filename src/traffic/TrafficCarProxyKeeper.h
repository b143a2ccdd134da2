#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace traffic {

// Puts a traffic car to sleep when the scene starts and keeps its proxy (a trigger beside it,
// with TrafficCarWakeTrigger) on the car's last place, catching up every 3 s of game time. Sits on an
// object other than the car, since a sleeping car runs no scripts. Does nothing once the car is gone.
class TrafficCarProxyKeeper final : public platform::Script {
public:
    std::string_view className() const override { return "BotArabaEnable1"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> ColliderYee;  // the proxy
    platform::Ref<platform::SceneObject> yee;          // the traffic car

protected:
    void wake() override;

private:
    platform::Sequence keepProxyOnCar();
};

}  // namespace traffic
