#pragma once
#include "core/WindowSizes.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// The options panel's window size row: More (larger) and Less store the next listed size that fits
// the desktop, which a windowed game takes at once and a full-screen one when it goes back to a
// window. The caption shows the window's size, in full screen the one it goes back to.
class WindowSizeStepper final : public platform::Script {
public:
    std::string_view className() const override { return "WindowSizeStepper"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Text> caption;

    void More() { step(1); }  // a larger window
    void Less() { step(-1); }

protected:
    void frame() override;

private:
    void step(int direction);
    core::options::WindowSize current() const;
};

}  // namespace frontend
