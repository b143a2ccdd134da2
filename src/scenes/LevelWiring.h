#pragma once
#include <vector>

#include "platform/scene/Handle.h"

namespace core {
class ArabaCrash;
}
namespace levels {
class RunClock;
}
namespace platform {
class RigidBody;
class SceneObject;
class SoundSource;
class Text;
namespace carkit {
class CarController;
}
}  // namespace platform

namespace scenes {

// What the level builders wire their checkpoints and bays to.
struct LevelWiring {
    platform::Ref<platform::SceneObject> finishMenu;
    platform::Ref<platform::Text> rewardText;  // the finish menu's, tagged "LevelCoin"
    platform::Ref<platform::carkit::CarController> car;
    platform::Ref<platform::RigidBody> carBody;
    platform::Ref<core::ArabaCrash> crash;
    platform::Ref<platform::SoundSource> checkpointSound;  // on an object that stays active
    platform::Ref<platform::SoundSource> finishSound;
    platform::Ref<levels::RunClock> runClock;  // stopped by the finish of every level
};

// Every checkpoint gate the builders made, for the on-screen pointer.
using GateList = std::vector<platform::Ref<platform::SceneObject>>;

}  // namespace scenes
