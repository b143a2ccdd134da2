#pragma once
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/RaycastVehicle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform::carkit {

// One wheel of a car: put it on a child of the car object, where the top of the suspension is
// (the wheel hangs suspensionRestLength below). The controller reads it when it wakes.
class CarWheel final : public Component {
public:
    VehicleWheelSetup setup;  // mount is taken from this object's place
    bool steers = false;      // the front wheels
    bool powered = false;     // driven by the engine
    bool handbrake = false;   // locked by the handbrake (the rear wheels)

    // Degrees. Positive tilts the top of the wheel inwards, the look the garage sells; every
    // degree also costs a little grip.
    float camber = 0;

    // The visible wheel, spun, steered and tilted by the controller each frame. Its pose relative
    // to the car when it is bound is its rest pose. May be empty.
    SceneObject* model() const { return model_.get(); }
    void setModel(SceneObject* model);

    // Controller side: the model's rest rotation relative to the car, taken on first use.
    glm::quat modelRest(const glm::quat& carRotation);

private:
    Ref<SceneObject> model_;
    bool restKnown_ = false;
    glm::quat rest_{1, 0, 0, 0};
};

}  // namespace platform::carkit
