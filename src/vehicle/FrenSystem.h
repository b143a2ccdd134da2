#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace vehicle {

// The player car's brake and reverse lamps, lit while the brake pedal is held and while reverse
// is engaged. They follow the controls only, not the car's motion.
class FrenSystem final : public platform::Script {
public:
    std::string_view className() const override { return "FrenSystem"; }
    void reflect(platform::Reflection& r) override;

    // Found below the car "whichCar" names when the scene starts; for a value outside 0..3 the
    // scene's references stay.
    platform::Ref<platform::SceneObject> solFren;
    platform::Ref<platform::SceneObject> sagFren;
    platform::Ref<platform::SceneObject> solReverse;
    platform::Ref<platform::SceneObject> sagReverse;

    void BrakeON();   // the brake pedal's press begins
    void BrakeOFF();  // and ends
    void ReverseON();
    void ReverseOFF();

protected:
    void start() override;

private:
    static void light(const platform::Ref<platform::SceneObject>& lamp, bool on);
};

}  // namespace vehicle
