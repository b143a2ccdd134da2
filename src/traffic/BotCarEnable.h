#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace traffic {

// A zone that wakes one traffic car when anything enters it and puts it to sleep when the taxi
// ("BotCarTaxi") leaves it. Does nothing once the car is gone.
class BotCarEnable final : public platform::Script {
public:
    std::string_view className() const override { return "BotCarEnable"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> botCar1;

protected:
    void triggerEnter(const platform::Contact& c) override;
    void triggerExit(const platform::Contact& c) override;
};

}  // namespace traffic
