#pragma once
#include "platform/scene/Script.h"

namespace vehicle {

// A handle that follows the finger horizontally while pressed, within ±600 canvas units of its
// parent's centre. Its press begin and end are its own (bound to PointerDown and PointerUp); the
// object's other pointer bindings work as configured.
class HorizontalDragHandle final : public platform::Script {
public:
    std::string_view className() const override { return "DragNew"; }
    void reflect(platform::Reflection& r) override;

    static constexpr float kLimit = 600;  // canvas units either side

    void PointerDown();
    void PointerUp();

protected:
    void frame() override;

private:
    bool dragging = false;
};

}  // namespace vehicle
