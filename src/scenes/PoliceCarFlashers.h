#pragma once
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace scenes {

// The police car's flashing lamps. Every group starts switched off; each lamp is a glowing lens
// with a point light, so a lit lamp also lights the street and the cars around it.
struct PoliceCarFlashers {
    platform::Ref<platform::SceneObject> lightBar;   // "LightBar/Lamps": the roof bar's chase
    platform::Ref<platform::SceneObject> grille;     // "Lights/Flashers": grille and bumper flashers
    platform::Ref<platform::SceneObject> sinyalSol;  // "Lights/SinyalSol": front and rear left, blinking
    platform::Ref<platform::SceneObject> sinyalSag;  // "Lights/SinyalSag"
    platform::Ref<platform::SceneObject> dortluler;  // "Lights/Dortluler": all four corners, blinking
};

// Builds them below `car` (facing +z, standing on y = 0): the light bar's lamps below `lightBar`,
// the rest below the car's `lights` group. The two chase groups carry a PoliceLightChase each, the
// indicator and hazard groups a BlinkingLamps.
PoliceCarFlashers buildPoliceCarFlashers(platform::SceneObject& lights, platform::SceneObject& lightBar);

}  // namespace scenes
