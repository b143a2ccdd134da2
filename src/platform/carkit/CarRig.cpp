/*
 * Assembles a car's physics on a scene object: body, one box collider, four wheel mounts and the
 * controller that refers to them. All measurements come from the layout, so another car shape
 * needs only other numbers.
 */
#include "platform/carkit/CarRig.h"

#include "platform/carkit/CarController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace platform::carkit {

CarController& rigCar(SceneObject& car, const CarRigLayout& layout) {
    RigidBody& body = car.add<RigidBody>();
    body.setMass(layout.mass);
    body.setCenterOfMass(layout.centerOfMass);
    body.angularDamping = 0.1f;

    SceneObject& shell = car.addChild("Body");
    // Placed by the box's centre, which leaves its underside at bodyBottom: 0.3 + 0.75 / 2 = 0.675
    // m with the defaults.
    shell.transform().setLocalPosition(glm::vec3(0, layout.bodyBottom + layout.bodySize.y / 2, 0));
    shell.add<BoxCollider>(layout.bodySize);

    SceneObject& wheels = car.addChild("Wheels");
    struct Place {
        const char* name;
        float side;
        float axle;
        bool front;
    };
    const Place places[] = {{"FL", -1, layout.frontAxle, true},
                            {"FR", 1, layout.frontAxle, true},
                            {"BL", -1, layout.rearAxle, false},
                            {"BR", 1, layout.rearAxle, false}};
    // Added before the wheels exist; it reads them when it wakes, so the loop must have filled in
    // each wheel's setup and slot by then.
    CarController& controller = car.add<CarController>();
    for (int i = 0; i < 4; ++i) {
        const Place& p = places[i];
        SceneObject& w = wheels.addChild(p.name);
        w.transform().setLocalPosition(glm::vec3(p.side * layout.halfTrack, layout.mountHeight, p.axle));
        CarWheel& wheel = w.add<CarWheel>();
        wheel.setup.radius = layout.wheelRadius;
        wheel.setup.suspensionRestLength = layout.restLength;
        wheel.steers = p.front;
        wheel.powered = !p.front;
        wheel.handbrake = !p.front;
        controller.wheels[i] = Ref<CarWheel>(wheel);
    }
    return controller;
}

}  // namespace platform::carkit
