#pragma once
#include "platform/scene/Script.h"

namespace platform {
class Slider;
}

namespace platform::carkit {

class CarController;

// The dashboard's gear buttons: bind vitesD to the drive button and vitesR to the reverse one.
class DashboardButton final : public Script {
public:
    std::string_view className() const override { return "DashboardButton"; }
    void reflect(Reflection& r) override;

    Ref<Slider> gearSlider;  // the package's gear lever; may be empty
    Ref<CarController> car;  // the player car; empty: the first active car controller
    int gearDirection = 0;   // the lever's value times 2, rounded up, as last read

    // Each: reads the lever into gearDirection, puts the car in semi-automatic, starts its gear
    // change to first gear (vitesD) or reverse (vitesR) and takes it out of neutral.
    void vitesD();
    void vitesR();

private:
    void engage(int targetGear);
    CarController* playerCar() const;
};

}  // namespace platform::carkit
