#pragma once
#include <string>

#include "platform/physics/RigidBody.h"
#include "platform/scene/Script.h"

namespace vehicle {

// Measures the player car's speed every frame, in metres per second, and turns both needles by
// it: Gosterge over 0..200, Gosterge2 over 0..600. In the garage it switches itself off for good
// and the needles stay where they are.
class GostergeObje final : public platform::Script {
public:
    std::string_view className() const override { return "GostergeObje"; }
    void reflect(platform::Reflection& r) override;

    static constexpr float kFirstRange = 200;   // m/s at the first needle's end stop
    static constexpr float kSecondRange = 600;  // m/s at the second's

protected:
    void start() override;
    void frame() override;

private:
    platform::Ref<platform::RigidBody> rb;  // the rigid body of its own object
    std::string sceneName;                  // the running scene's, when it started
};

}  // namespace vehicle
