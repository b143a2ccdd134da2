#pragma once
#include "platform/scene/Script.h"

namespace vehicle {

// A touch button that only reports whether it is held (the on-foot jump reads it).
class FixedButton final : public platform::Script {
public:
    std::string_view className() const override { return "FixedButton"; }
    void reflect(platform::Reflection& r) override;

    bool Pressed = false;  // from the start of a press on the button until it ends

    void PointerDown();  // bound to its own button's press begin
    void PointerUp();    // bound to its press end
};

}  // namespace vehicle
