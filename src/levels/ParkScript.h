#pragma once
#include "levels/Park1.h"
#include "levels/ParkingLevelReward.h"
#include "levels/RunClock.h"
#include "platform/audio/SoundSource.h"
#include "platform/carkit/CarController.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace levels {

// A parking bay. Yellow until the player car stands in it touching all four corner sensors at
// 2.0 km/h or less: then green, the finish menu, the car frozen, and once per run the level's
// completion, the "ParkingActive" flag, the success counter, the reward and the finish sound.
// Any collider leaving the bay turns it yellow again.
class ParkScript final : public platform::Script {
public:
    std::string_view className() const override { return "ParkScript"; }
    void reflect(platform::Reflection& r) override;

    static constexpr glm::vec4 kYellow{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};
    static constexpr glm::vec4 kGreen{0, 1, 0, 1};
    static constexpr float kStopKmh = 2.0f;  // this speed still counts as standing

    int sayi = 0;                           // the parking level 1..21 this bay completes; other values none
    bool Once = false;                      // the reward is paid
    bool Once2 = false;                     // the finish sound has played
    platform::Ref<platform::Material> mat;  // coloured through "_Color"
    platform::Ref<levels::Park1> Park1;
    platform::Ref<levels::Park1> Park2;
    platform::Ref<levels::Park1> Park3;
    platform::Ref<levels::Park1> Park4;
    platform::Ref<platform::SoundSource> finishSound;
    platform::Ref<platform::carkit::CarController> script;  // the player car's, for its speed
    platform::Ref<platform::SceneObject> FinishMenu;
    platform::Ref<platform::RigidBody> carRig;
    platform::Ref<ParkingLevelReward> levelScript;  // found at start: the active "LevelNew"
    platform::Ref<platform::Text> levelText;        // found at the first success: the active "LevelCoin"
    platform::Ref<RunClock> runClock;               // stopped at the first success; may be empty

    void SelectYellow();

protected:
    void start() override;
    void triggerStay(const platform::Contact& contact) override;
    void triggerExit(const platform::Contact& contact) override;

private:
    bool allCornersTouched() const;
    void completeOnce();
};

}  // namespace levels
