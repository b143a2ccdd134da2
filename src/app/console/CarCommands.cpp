/*
 * Registers the console commands that steer and move a car and the properties that read its state.
 * The two command handlers check their arguments, reach the scene or object through the context
 * and change it directly, printing nothing. The property readers work the other way: each gets a
 * target, fetches the component it wants with need and returns one value as text. Problems leave
 * as ConsoleError, which Console::run turns into the error line.
 */
#include "app/console/CarCommands.h"

#include <glm/gtc/quaternion.hpp>

#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/ConsoleRegistry.h"
#include "platform/carkit/CarController.h"
#include "platform/carkit/CarWheel.h"
#include "platform/carkit/ChaseCamera.h"
#include "platform/carkit/DesktopControls.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScriptsOf.h"

namespace app {
namespace {

using T = const PropertyTarget&;
using platform::carkit::CarInput;

// A reference's focus is tried before its object's components, as PropertyTarget::part does. A
// material has no object, so for it t.object() throws its own error before this message is built.
template <class Part>
Part& need(T t, const char* part) {
    if (Part* p = t.part<Part>()) return *p;
    throw ConsoleError("'" + t.object().path() + "' has no " + part);
}

// drive throttle|brake|steer|handbrake VALUE: held as a key would hold it, through the
// on-screen control's bindings where the scene has one.
void drive(ConsoleContext& c, const ConsoleArgs& a) {
    a.requireCount(2);
    // A pointer to member picks the input by name, so one set call serves all four. usageError
    // does not return, so the pointer is not null after the chain.
    float CarInput::*input = nullptr;
    if (a[0] == "throttle") input = &CarInput::throttle;
    else if (a[0] == "brake") input = &CarInput::brake;
    else if (a[0] == "steer") input = &CarInput::steer;
    else if (a[0] == "handbrake") input = &CarInput::handbrake;
    else a.usageError();
    const float value = a.number(1);
    platform::Scene& scene = c.scene();
    // An inactive controller does not count: with no active one the command fails instead of
    // setting an input.
    if (!scene.system<platform::ScriptsOf<platform::carkit::CarController>>().firstActive())
        throw ConsoleError("drive: no active car controller in '" + scene.name() + "'");
    platform::carkit::DesktopControls::set(scene, input, value);
}

// place PATH X Y Z [YAW]: at that point (facing YAW degrees about +y if given), at rest.
void place(ConsoleContext& c, const ConsoleArgs& a) {
    a.requireCount(4, 5);
    platform::SceneObject& o = c.object(a[0]);
    o.transform().setPosition(glm::vec3(a.number(1), a.number(2), a.number(3)));
    // Pitch and roll become 0 along with the new yaw: "place Car 0 1 5 90" sets the angles (0, 90,
    // 0). With four arguments the rotation is left alone.
    if (a.size() == 5) o.transform().setEulerAngles(glm::vec3(0, a.number(4), 0));
    // Without this a moving body would carry its old motion on from the new place. An object with
    // no rigid body is just moved.
    if (auto* body = o.get<platform::RigidBody>()) {
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
}

}  // namespace

void registerCarCommands(ConsoleRegistry& r) {
    using platform::RigidBody;
    using platform::carkit::CarController;
    using platform::carkit::CarWheel;
    using platform::carkit::ChaseCamera;
    r.addCommand("drive", "drive throttle|brake|steer|handbrake VALUE", drive);
    r.addCommand("place", "place PATH X Y Z [YAW]", place);
    r.addProperty("kinematic",
                  [](T t) { return ConsoleFormat::boolean(need<RigidBody>(t, "rigid body").isKinematic()); });
    r.addProperty("velocity", [](T t) { return ConsoleFormat::vector(need<RigidBody>(t, "rigid body").velocity()); });
    r.addProperty("speed", [](T t) { return ConsoleFormat::number(need<CarController>(t, "car controller").speed()); });
    r.addProperty("gear", [](T t) { return std::to_string(need<CarController>(t, "car controller").gear()); });
    r.addProperty("control",
                  [](T t) { return ConsoleFormat::boolean(need<CarController>(t, "car controller").control()); });
    r.addProperty("camber", [](T t) { return ConsoleFormat::number(need<CarWheel>(t, "wheel component").camber); });
    r.addProperty("followDistance",
                  [](T t) { return ConsoleFormat::number(need<ChaseCamera>(t, "chase camera").followDistance); });
    r.addProperty("followHeight",
                  [](T t) { return ConsoleFormat::number(need<ChaseCamera>(t, "chase camera").followHeight); });
}

}  // namespace app
