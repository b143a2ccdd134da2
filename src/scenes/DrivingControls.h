#pragma once

namespace platform {
class SceneObject;
}
namespace vehicle {
class ChaseCameraExtension;
}

namespace scenes {

struct PlayerCarParts;

// The car package's on-screen controls on "ControllerButtons": one group per control scheme
// (the steering wheel, the arrow buttons, the tilt hint), the gas and brake pedals and the
// handbrake, and the drive, reverse and damage buttons on the dashboard. The pedals carry the
// brake lamps, the handbrake effects and the chase camera's pedal flags, so the keyboard and
// pads, which press these same pedals, light and move the same things. "ControllerButtons" and
// the drive and reverse buttons are touch controls: drawn only while a pointer is in use.
void buildDrivingControls(platform::SceneObject& controllerButtons, platform::SceneObject& dashboard,
                          const PlayerCarParts& player, vehicle::ChaseCameraExtension& chase);

}  // namespace scenes
