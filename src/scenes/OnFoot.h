#pragma once

namespace core {
class Genel;
}
namespace platform {
class Scene;
}

namespace scenes {

struct CabinParts;
struct PlayerCarParts;
struct WorldMenuParts;

// Walking: the character (its four models, controller, camera input, character choice), the
// on-foot camera, the walking controls on "KarakterCanvas" (two joysticks, jump, get-in), the
// get-in trigger "ArabayaBin" on the car, and the get-out and get-in bindings that swap the
// car's views and panels for the character's. F gets out and in; Space jumps.
void buildOnFoot(platform::Scene& scene, core::Genel& genel, const PlayerCarParts& player, const WorldMenuParts& menus,
                 const CabinParts& cabin);

}  // namespace scenes
