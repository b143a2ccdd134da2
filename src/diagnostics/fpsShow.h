#pragma once
#include <string>

#include "platform/scene/Script.h"

namespace diagnostics {

// Shows a smoothed frame time and frame rate in red in the top-left corner.
class fpsShow final : public platform::Script {
public:
    std::string_view className() const override { return "fpsShow"; }
    void reflect(platform::Reflection& r) override;

    // "16.7 ms (60 fps)" for a smoothed frame time of 1/60 s.
    static std::string format(float dt);

protected:
    void frame() override;
    void gui() override;

private:
    float deltaTime = 0;  // seconds; moving average giving the newest real frame a weight of 0.1
};

}  // namespace diagnostics
