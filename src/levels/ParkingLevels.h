#pragma once
#include "levels/LevelList.h"
#include "platform/scene/Script.h"

namespace levels {

// The parking level list. In the garage it opens the padlocks of the levels whose predecessor is
// completed; in the world, where it sits inside the parking level container, it switches the
// chosen level on when the container is switched on, so the level's "SpawnPoint" is there
// when the world scene manager looks for it.
class ParkingLevels final : public platform::Script {
public:
    ParkingLevels();
    std::string_view className() const override { return "ParkingLevels"; }
    void reflect(platform::Reflection& r) override { list.reflect(r, engine()); }

    LevelList list;

protected:
    void wake() override;
    void start() override;
};

}  // namespace levels
