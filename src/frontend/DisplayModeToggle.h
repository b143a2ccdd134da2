#pragma once
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// The options panel's display switch: each press stores full screen or windowed under
// "display.fullscreen", the choice F11 makes, and the window follows it in the same frame. The
// caption says what the window is (headless, with no window: the stored choice, or that the game
// decides). Kept current every frame, so F11 and a language change reach it too.
class DisplayModeToggle final : public platform::Script {
public:
    std::string_view className() const override { return "DisplayModeToggle"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Text> caption;

    void Toggle();

protected:
    void frame() override;

private:
    int shown() const;
};

}  // namespace frontend
