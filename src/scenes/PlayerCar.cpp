#include "scenes/PlayerCar.h"

#include <string>

#include "core/ArabaCrash.h"
#include "core/RateUs.h"
#include "core/SceneNames.h"
#include "platform/anim/Animation.h"
#include "platform/audio/SoundSource.h"
#include "platform/carkit/CarController.h"
#include "platform/carkit/CarRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "scenes/CollisionLayers.h"
#include "scenes/SceneParts.h"
#include "vehicle/FrenSystem.h"
#include "vehicle/Handbrake.h"
#include "vehicle/PlayerCarWheels.h"

namespace scenes {
namespace {

using platform::SceneObject;
namespace names = core::names;

// The spare cars stand in a row beside the parking lot; they only come into play as other
// "whichCar" choices.
constexpr glm::vec3 kSpareCarsAt{70, 0.05f, 560};

void addSensor(SceneObject& car) {
    // The pull-over range: ahead of the car and beside it, so a car stopped in front or in the
    // next lane is in range; one waiting across a junction (14 m wide) is not.
    SceneObject& sensor = addEmpty(car, std::string(names::kSensorName), {0, 1, 4});
    auto& range = sensor.add<platform::BoxCollider>(glm::vec3(13, 2.5f, 16));
    range.isTrigger = true;
    range.meets = layers::kSceneryBlindMeets;
}

vehicle::Handbrake& addHandbrake(SceneObject& car, platform::RigidBody& body) {
    SceneObject& lever = addEmpty(car, "HandbrakeLever", {0.25f, 0.7f, 0.2f});
    auto& anim = lever.add<platform::Animation>();
    anim.playAutomatically = false;
    anim.addClip(std::string(names::kClipHandbrake), 0.15f)
        .track("", platform::AnimatedProperty::LocalEuler)
        .key(0, glm::vec3(0))
        .key(0.15f, glm::vec3(-35, 0, 0));
    anim.addClip(std::string(names::kClipHandbrakeTers), 0.15f)
        .track("", platform::AnimatedProperty::LocalEuler)
        .key(0, glm::vec3(-35, 0, 0))
        .key(0.15f, glm::vec3(0));
    SceneObject& smoke = addEmpty(car, "Burnout", {0, 0.2f, -1.4f});
    auto& particles = smoke.add<platform::ParticleSystem>();
    particles.emissionRate = 40;
    particles.startSize = 0.9f;
    particles.spread = 0.8f;
    smoke.setActive(false);
    auto& screech = car.add<platform::SoundSource>();
    screech.clip = "screech";
    screech.loop = true;
    auto& h = car.add<vehicle::Handbrake>();
    h.hand = anim;
    h.Burnout = smoke;
    h.BurnoutSound = screech;
    h.Car = body;
    return h;
}

}  // namespace

PlayerCarParts buildPoliceCars(platform::Scene& scene) {
    SceneObject& parent = scene.create("Cars").addChild("test");
    SceneObject* first = nullptr;
    PoliceCarParts firstModel;
    platform::carkit::CarController* controllerOfFirst = nullptr;
    for (int n = 1; n <= names::kPoliceCarCount; ++n) {
        SceneObject& car = parent.addChild("PoliceCar" + std::to_string(n));
        if (n == 1) controllerOfFirst = &platform::carkit::rigCar(car);
        const PoliceCarParts model = buildPoliceCarModel(car, {.showDefaultRims = n != 1});
        addSensor(car);
        if (n == 1) {
            car.transform().setPosition({kFreeDriveStart[0], kFreeDriveStart[1], kFreeDriveStart[2]});
            first = &car;
            firstModel = model;
        } else {
            car.transform().setPosition(kSpareCarsAt + glm::vec3(6.0f * static_cast<float>(n), 0, 0));
            car.setActive(false);
        }
    }
    SceneObject& car = *first;
    platform::carkit::CarController& controller = *controllerOfFirst;
    platform::RigidBody& body = *car.get<platform::RigidBody>();
    // Only the solid body is "Player": triggers riding on the car sit on children of their own, so
    // the scripts that test the other collider's tag never take a trigger for the car.
    car.child("Body")->setTag(std::string(names::kTagPlayer));
    for (std::size_t corner = 0; corner < controller.wheels.size(); ++corner)
        controller.wheels[corner]->setModel(firstModel.rims[0][corner].get());
    for (const char* part : {"MirrorLeft", "MirrorRight", "FrontPlate", "RearPlate", "LightBar"})
        controller.damage.addPart(*car.child(part), car.transform());
    car.add<vehicle::PlayerCarWheels>().controller = controller;
    auto& crash = car.add<core::ArabaCrash>();
    crash.car = controller;
    car.add<core::RateUs>().car = body;
    auto& lamps = car.add<vehicle::FrenSystem>();
    vehicle::Handbrake& handbrake = addHandbrake(car, body);
    return {car, firstModel, controller, body, lamps, handbrake};
}

}  // namespace scenes
