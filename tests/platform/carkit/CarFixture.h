#pragma once
#include <functional>

#include "platform/carkit/CarController.h"
#include "platform/carkit/CarRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

namespace cartest {

// Flat ground and one car at the origin facing +z; `extra` adds what a test needs.
class CarFixture : public testsupport::EngineFixture {
protected:
    platform::carkit::CarController* car = nullptr;

    void loadCar(const std::function<void(platform::Scene&)>& extra = {}) {
        load([&](platform::Scene& s) {
            s.create("Ground").add<platform::GroundCollider>();
            platform::SceneObject& c = s.create("PoliceCar1");
            car = &platform::carkit::rigCar(c);
            if (extra) extra(s);
        });
        // Let it settle on its springs.
        steps(50);
    }
    void steps(int n) { frames(n, platform::Time::kFixedStep); }
    // Runs until the condition holds or `limit` seconds pass; returns the seconds it took.
    float secondsUntil(const std::function<bool()>& done, float limit) {
        float t = 0;
        while (!done() && t < limit) {
            steps(1);
            t += platform::Time::kFixedStep;
        }
        return t;
    }
    glm::vec3 carPosition() const { return car->transform().position(); }
    platform::Scene& scene() { return *engine.scenes().running(); }
};

}  // namespace cartest
