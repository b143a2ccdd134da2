#pragma once
#include "platform/scene/Handle.h"

namespace platform {
class Animation;
class Camera;
class SceneObject;
}  // namespace platform

namespace scenes {

struct PoliceCarParts;

// The player car's working parts, built on top of its model.
struct CabinParts {
    platform::Ref<platform::Animation> doors;   // clips "kapilarAcik", "kapilarAcikKapali"
    platform::Ref<platform::Animation> boot;    // "arabaArka", "arabaArkaKapan"
    platform::Ref<platform::Animation> bonnet;  // "arabaKaput", "arabaKaputKapan"
    platform::Ref<platform::Animation>
        steering;  // "DireksiyonSol", "DireksiyonSolTers", "DireksiyonSag", "DireksiyonSagTers"
    platform::Ref<platform::SceneObject> outsideWheel;  // on
    platform::Ref<platform::SceneObject> insideWheel;   // off
    platform::Ref<platform::SceneObject> interior;      // the dashboard seen from the seat, with the mirror; off
    platform::Ref<platform::SceneObject> driver;        // on
    // "Views/<name>": the driver's seat, the bonnet and a high view from behind; all off.
    platform::Ref<platform::SceneObject> views;
    platform::Ref<platform::SceneObject> seatView, bonnetView, highView;
};

// Builds on `car` (the drivable police car, its model already built): the two front doors, the
// boot lid and the bonnet on hinges with their open and close clips, the steering wheel twice
// (a plain one seen from outside, a detailed one for the seat) on one animated column, the cabin's
// dashboard and rear-view mirror (its camera drawing into the mirror's glass, aimed every frame),
// the driver figure, and the cameras of views 1 to 3. Everything starts as view 0 shows it.
CabinParts buildCarCabin(platform::SceneObject& car, const PoliceCarParts& model);

}  // namespace scenes
