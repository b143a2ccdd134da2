#pragma once
#include <array>

#include "levels/MissionTable.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace levels {

// The mission list: at the scene's start it builds the mission that the progress counters
// "LevelsNew" and "LevelSec" point at; a won mission advances them, adds to the mission coins
// "Coins" and reloads the scene for the next one.
class LevelsOyun final : public platform::Script {
public:
    std::string_view className() const override { return "LevelsOyun"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> player;  // moved to the mission's start
    platform::Ref<platform::Text> levelBelirt;    // the mission's name
    platform::Ref<platform::Text> coin;           // its coin reward
    platform::Ref<platform::Text> killedEnemy;    // its kill target
    platform::Ref<platform::SceneObject> loading;
    std::array<platform::Ref<platform::SceneObject>, kMissionCount> levels;  // Level1 .. Level20

    // Called by the scene when the running mission is won.
    void LevelBasarili();
    // Bound to the pause menu's menu button.
    void MainMenu();

protected:
    void start() override;

private:
    void build(int mission);
    void showLoading();
};

}  // namespace levels
