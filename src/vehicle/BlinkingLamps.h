#pragma once
#include "platform/scene/Script.h"

namespace vehicle {

// Blinks the children of its object (an indicator's front and rear lamps, a dashboard arrow)
// while the object is active: each time it becomes active the children come on at once, then go
// off and on every phase. A phase is a quarter second, the beat of the indicator tick, or half a
// second with reduced flashing ("options.reducedFlashing", read at every phase).
class BlinkingLamps final : public platform::Script {
public:
    std::string_view className() const override { return "BlinkingLamps"; }

    static constexpr double kPhaseSeconds = 0.25;
    static constexpr double kReducedPhaseSeconds = 0.5;

protected:
    void activated() override;

private:
    platform::Sequence blink();
    void show(bool on);
    double phase() const;
};

}  // namespace vehicle
