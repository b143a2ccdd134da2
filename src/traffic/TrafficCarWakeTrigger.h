#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace traffic {

// On a traffic car's proxy trigger: the car is awake while an activation volume ("BotCarEnable")
// overlaps the proxy and goes to sleep when one leaves. Does nothing once the car is gone.
class TrafficCarWakeTrigger final : public platform::Script {
public:
    std::string_view className() const override { return "BotArabaEnable2"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> yee;  // the traffic car

protected:
    void triggerStay(const platform::Contact& c) override;
    void triggerExit(const platform::Contact& c) override;
};

}  // namespace traffic
