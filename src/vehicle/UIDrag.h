#pragma once
#include "platform/scene/Script.h"

namespace vehicle {

// Drags a UI element freely with the finger, keeping the point where it was grabbed under it.
class UIDrag final : public platform::Script {
public:
    std::string_view className() const override { return "UIDrag"; }
    void reflect(platform::Reflection& r) override;

    void BeginDrag();  // bound to the element's drag begin: records the grab offset
    void OnDrag();     // bound to every drag movement: moves the element, at depth 0

private:
    float offsetX = 0;  // element minus pointer, screen pixels
    float offsetY = 0;
};

}  // namespace vehicle
