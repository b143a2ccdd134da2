#pragma once
#include "platform/scene/Script.h"

namespace vehicle {

// Keeps a UI handle's local x between limitx and limity, checked in that order every frame.
// A clamp also multiplies the handle's depth by the frame time, drawing it towards depth 0.
class DragLimit final : public platform::Script {
public:
    std::string_view className() const override { return "DragLimit"; }
    void reflect(platform::Reflection& r) override;

    int limitx = 0;  // lowest local x, canvas units
    int limity = 0;  // highest local x

protected:
    void frame() override;

private:
    void clampTo(int x);
};

}  // namespace vehicle
