#pragma once
#include <array>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace vehicle {

// The flashing pattern of a police light group. Each time its object becomes active it runs a
// three-step chase of its red and blue lights, 0.1 s a step, starting at step 1; deactivating the
// object ends it where it stands. With reduced flashing on ("options.reducedFlashing", read every
// 0.1 s, so a change applies at once) all eight lights go on and off together instead, half a
// second each way: no light changes more than twice a second and red never alternates with blue.
class PoliceLightChase final : public platform::Script {
public:
    std::string_view className() const override { return "Lamps2"; }
    void reflect(platform::Reflection& r) override;

    static constexpr double kStepSeconds = 0.1;
    static constexpr int kReducedPhaseTicks = 5;  // steps' lengths the lamps stay on, then off, when reduced

    // In chase order: the reds run 1, 2, 3 while the blues run 3, 2, 1. Any may be empty.
    platform::Ref<platform::SceneObject> redLight1, redLight2, redLight3;
    platform::Ref<platform::SceneObject> blueLight1, blueLight2, blueLight3;
    platform::Ref<platform::SceneObject> redLightSmall, blueLightSmall;

protected:
    void activated() override;

private:
    platform::Sequence chase();
    void applyStep(int step);  // 0, 1, 2 for steps 1, 2, 3
    void showAll(bool on);
    bool reducedFlashing() const;
};

// The eight lamp fields in their order: the three reds, the three blues, the small red, the small
// blue. Builders that fill a light group from a table and tests walk them in this order.
inline constexpr std::array<platform::Ref<platform::SceneObject> PoliceLightChase::*, 8> kChaseLampFields = {
    &PoliceLightChase::redLight1,     &PoliceLightChase::redLight2,     &PoliceLightChase::redLight3,
    &PoliceLightChase::blueLight1,    &PoliceLightChase::blueLight2,    &PoliceLightChase::blueLight3,
    &PoliceLightChase::redLightSmall, &PoliceLightChase::blueLightSmall};

}  // namespace vehicle
