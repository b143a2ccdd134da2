#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace police {

// Beside Genel: the suspect cars play in free drive only ("StartGO" 1), so no bust slows time
// in a race or a parking level. Their container and their arrows over the player's car are
// switched on at start, and only then.
class SuspectCarsMode final : public platform::Script {
public:
    std::string_view className() const override { return "SuspectCarsMode"; }
    void reflect(platform::Reflection& r) override;

    static constexpr int kFreeDrive = 1;

    platform::Ref<platform::SceneObject> SucluCars;  // the container, built switched off
    platform::Ref<platform::SceneObject> Arrows;     // likewise

protected:
    void start() override;
};

}  // namespace police
