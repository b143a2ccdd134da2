#pragma once
#include <string>

#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// One percent row of the options panel (a volume, the UI scale): More and Less move the stored
// percent under `key`, one of the game's options, by `stepSize` within the option's range; what
// reads it (the mixer's buses, the canvases) takes the new value in the same frame. Its caption
// shows the stored percent in the language "dilSec" holds, kept current every frame.
class PercentStepper final : public platform::Script {
public:
    std::string_view className() const override { return "PercentStepper"; }
    void reflect(platform::Reflection& r) override;

    std::string key;
    int stepSize = 10;
    std::string english;  // the caption's words, before the percent
    std::string turkish;
    platform::Ref<platform::Text> caption;

    void More() { step(1); }
    void Less() { step(-1); }

protected:
    void frame() override;

private:
    void step(int direction);
};

}  // namespace frontend
