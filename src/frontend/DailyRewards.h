#pragma once
#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class SceneObject;
class SoundSource;
class Text;
}  // namespace platform

namespace frontend {

// The four daily rewards of the garage. There is no clock: day N+1 opens at the first garage
// visit after day N was taken, so each visit can pay one more reward. The operations do not look
// at the flags; the done and lock marks cover their buttons so a taken or locked reward cannot be
// pressed.
class DailyRewards final : public platform::Script {
public:
    std::string_view className() const override { return "RewardsNew"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Text> coinText;
    platform::Ref<platform::SoundSource> ses;
    platform::Ref<platform::SceneObject> EarnedMenu;
    platform::Ref<platform::Text> goldText;
    platform::Ref<platform::SceneObject> Day1Done;
    platform::Ref<platform::SceneObject> Day2Locked, Day2Done;
    platform::Ref<platform::SceneObject> Day3Locked, Day3Done;
    platform::Ref<platform::SceneObject> Day4Locked, Day4Done;

    // "Day1" .. "Day4": takes the reward of that day.
    void take(int day);

protected:
    // Once, when the panel first becomes active.
    void wake() override;

private:
    platform::Ref<platform::SceneObject>& doneMark(int day);

    int coinScore = 0;  // the balance last shown
};

}  // namespace frontend
