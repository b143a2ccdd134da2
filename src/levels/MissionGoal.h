#pragma once
#include <vector>

#include "levels/LevelsOyun.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"
#include "police/SucluCar.h"

namespace levels {

// What wins one mission: every suspect busted, or every patrol marker reached in order. On the
// win it waits for the bust's slow motion to end, shows the reward panel, then hands over to
// the mission list, which records the win and builds the next mission.
class MissionGoal final : public platform::Script {
public:
    std::string_view className() const override { return "MissionGoal"; }
    void reflect(platform::Reflection& r) override;

    std::vector<platform::Ref<police::SucluCar>> suspects;
    std::vector<platform::Ref<platform::SceneObject>> markers;  // in the order they are reached
    platform::Ref<platform::SceneObject> arrows;                // the suspects' arrows, shown with the mission
    platform::Ref<LevelsOyun> list;
    platform::Ref<platform::Text> progress;         // "Busted 1 / 3"
    platform::Ref<platform::SceneObject> complete;  // the reward panel
    platform::Ref<platform::Text> completeText;

    static constexpr double kPanelSeconds = 2.5;

    // A marker's trigger reports the player's car; only the next marker in order counts.
    void markerReached(const platform::SceneObject& marker);

protected:
    void start() override;
    void frame() override;

private:
    platform::Sequence win(bool afterBust);
    void showProgress();
    bool turkish() const;

    std::vector<bool> counted_;
    int busts_ = 0;
    std::size_t nextMarker_ = 0;
    bool won_ = false;
};

}  // namespace levels
