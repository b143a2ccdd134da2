#pragma once
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace garage {

// Shows a camber slider's value beside it, in degrees to one decimal ("-3.5°"; "-3,5°" in
// Turkish). Reads the slider each frame, so a drag, a key, a rim choice that resets it and a
// change of language all show at once.
class CamberReadout final : public platform::Script {
public:
    std::string_view className() const override { return "CamberReadout"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::Text> readout;

    // The caption of a value: one decimal, the sign only when negative, and a decimal comma in
    // Turkish.
    static std::string caption(float degrees, bool turkish);

protected:
    void frame() override;
};

}  // namespace garage
