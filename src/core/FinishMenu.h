#pragma once
#include "platform/scene/Script.h"

namespace core {

// On the finish menu panel: four seconds of game time after the panel is first shown, the game
// freezes (time scale 0). The menu's buttons still work, and each scene change they offer sets
// the time scale back to 1.
class FinishMenu final : public platform::Script {
public:
    std::string_view className() const override { return "FinishMenu"; }

protected:
    void start() override;

private:
    platform::Sequence freeze();
};

}  // namespace core
