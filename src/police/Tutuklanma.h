#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace police {

// The pull-over sensor on each police car's child "Tutuklanma": while a listed traffic car's
// collider is inside, that car is the one in range and the pull-over button shows. Traffic cars
// are recognised by their collider object's name alone, so nothing else can be pulled over.
class Tutuklanma final : public platform::Script {
public:
    std::string_view className() const override { return "Tutuklanma"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> KenaraCek;  // the pull-over button
    // The traffic car in range, or empty (none yet, or its listed path found no active car).
    platform::Ref<platform::SceneObject> botAraba;

protected:
    void triggerStay(const platform::Contact& contact) override;
    void triggerExit(const platform::Contact& contact) override;
};

}  // namespace police
