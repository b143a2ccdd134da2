#pragma once
#include <string>

#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// One volume row of the options panel: Louder and Quieter move the stored percent under `key`
// ("options.musicVolume" or "options.effectsVolume") by a step within 0..100, which the mixer's
// bus takes in the same frame. Its caption shows the stored percent in the language "dilSec"
// holds, kept current every frame.
class VolumeStepper final : public platform::Script {
public:
    std::string_view className() const override { return "VolumeStepper"; }
    void reflect(platform::Reflection& r) override;

    std::string key;
    std::string english;  // the caption's words, before the percent
    std::string turkish;
    platform::Ref<platform::Text> caption;

    void Louder() { step(1); }
    void Quieter() { step(-1); }

protected:
    void frame() override;

private:
    void step(int direction);
};

}  // namespace frontend
