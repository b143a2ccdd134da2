/*
 * Checks how visible wheel models are placed by the car's four wheels. A test binds a model to a
 * CarWheel with setModel, runs steps and compares the model's transform with the car's own axes or
 * with a point fixed to the car. One test covers the camber angle, the other a model swapped for
 * another while the car is driving.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "CarFixture.h"

using namespace platform;
using namespace platform::carkit;

namespace {

class CarWheels : public cartest::CarFixture {
protected:
    // A visible wheel for each CarWheel, as the scene's wheel set would be.
    void addModels() {
        for (int i = 0; i < 4; ++i) {
            CarWheel& w = *car->wheels[i];
            w.setModel(&w.object().addChild("Model"));
        }
    }
};

TEST_F(CarWheels, CamberTiltsEachModelByItsAngleWithTheTopInwards) {
    loadCar();
    addModels();
    // With the top inwards, a left wheel's axle dips on its outer (-x) side, a right one's on +x.
    struct Case {
        CarController::WheelPlace place;
        float camber;
        float axleRise;
    };
    const Case cases[] = {{CarController::FrontLeft, 8, -1},
                          {CarController::FrontRight, 8, 1},
                          {CarController::RearLeft, -4, -1},
                          {CarController::RearRight, 0, 0}};
    for (const Case& c : cases) car->wheel(c.place)->camber = c.camber;
    steps(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wheel " << c.place << ", camber " << c.camber);
        // The axle: the wheel's spin about it does not move it.
        const glm::vec3 axle = car->wheel(c.place)->model()->transform().right();
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN;
        // the wheel with no camber sits right at that edge. acos also drops the direction of the
        // tilt, so the next check reads it from the axle's rise: camber 8 at the front left gives
        // -sin 8°, about -0.139, and -4 at the rear left gives +0.070.
        const float tilt = glm::degrees(std::acos(std::clamp(glm::dot(axle, car->transform().right()), -1.0f, 1.0f)));
        EXPECT_NEAR(tilt, std::abs(c.camber), 0.05f);
        EXPECT_NEAR(glm::dot(axle, car->transform().up()), c.axleRise * std::sin(glm::radians(c.camber)), 1e-3f);
    }
}

TEST_F(CarWheels, ModelsFollowTheWheelsAndCanBeRebound) {
    SceneObject* first = nullptr;
    SceneObject* spare = nullptr;
    loadCar([&](Scene& s) {
        first = &s.create("StockWheel");
        spare = &s.create("BoughtWheel");
    });
    CarWheel& fl = *car->wheel(CarController::FrontLeft);
    fl.setModel(first);
    car->input.throttle = 1;
    steps(100);
    // A lambda, because the car keeps accelerating and the hub has to be worked out afresh at each
    // check.
    const auto hub = [&] { return car->transform().transformPoint(glm::vec3(-0.78f, 0.26f, 1.35f)); };
    EXPECT_LT(glm::distance(first->transform().position(), hub()), 0.1f);

    fl.setModel(spare);
    steps(10);
    // Taken after the swap. The car drives on for another 10 steps, so a model still bound to the
    // wheel would leave this exact position.
    const glm::vec3 left = first->transform().position();
    EXPECT_LT(glm::distance(spare->transform().position(), hub()), 0.1f);
    steps(10);
    EXPECT_EQ(first->transform().position(), left) << "the stock wheel is no longer driven";
    EXPECT_LT(glm::distance(spare->transform().position(), hub()), 0.1f);
}

}  // namespace
