#include "CarFixture.h"
#include "platform/carkit/CarControls.h"
#include "platform/carkit/CarPedal.h"
#include "platform/carkit/DashboardButton.h"
#include "platform/carkit/DesktopControls.h"
#include "platform/ui/EventBindings.h"

using namespace platform;
using namespace platform::carkit;

namespace {

// The car, its on-screen controls as a scene binds them (brake lamp on the brake pedal, the
// dashboard's reverse on the reverse button), and a desktop driver.
class CarControlsTest : public cartest::CarFixture {
protected:
    CarControls* controls = nullptr;
    SceneObject* brakeLamp = nullptr;
    DesktopControls desktop;

    void SetUp() override {
        loadCar([&](Scene& s) {
            SceneObject& panel = s.create("ControllerButtons");
            controls = &panel.add<CarControls>();
            brakeLamp = &s.create("SolFren");
            brakeLamp->setActive(false);
            const auto pedal = [&](SceneObject& parent, const char* name, CarPedal::Role role) {
                SceneObject& o = parent.addChild(name);
                o.add<EventBindings>();
                return Ref<CarPedal>(o.add<CarPedal>(role));
            };
            controls->gasPedal = pedal(panel, "Gas", CarPedal::Role::Gas);
            controls->brakePedal = pedal(panel, "Brake", CarPedal::Role::Brake);
            EventBindings& brake = *controls->brakePedal->object().get<EventBindings>();
            brake.bindSetActive(PointerEventType::PressBegin, Ref<SceneObject>(*brakeLamp), true);
            brake.bindSetActive(PointerEventType::PressEnd, Ref<SceneObject>(*brakeLamp), false);
            SceneObject& arrows = panel.addChild("Arrows");
            controls->touchButtonsGroup = Ref<SceneObject>(arrows);
            controls->leftButton = pedal(arrows, "Left", CarPedal::Role::SteerLeft);
            controls->rightButton = pedal(arrows, "Right", CarPedal::Role::SteerRight);
            SceneObject& wheel = panel.addChild("Wheel");
            controls->steeringWheelGroup = Ref<SceneObject>(wheel);
            SceneObject& reverse = panel.addChild("ReverseButton");
            DashboardButton& dashboard = reverse.add<DashboardButton>();
            reverse.add<EventBindings>().bindOperation(PointerEventType::Click, dashboard, "vitesR");
            controls->reverseButton = Ref<SceneObject>(reverse);
        });
    }
};

TEST_F(CarControlsTest, AHeldBrakeKeyRunsTheBrakePedalsBindings) {
    CarInput keys;
    keys.brake = 1;
    desktop.update(scene(), keys, 0);
    EXPECT_TRUE(brakeLamp->activeSelf()) << "the scene's press-begin binding ran";
    EXPECT_EQ(car->input.brake, 1.0f);
    keys.brake = 0;
    desktop.update(scene(), keys, 0);
    EXPECT_FALSE(brakeLamp->activeSelf());
    EXPECT_EQ(car->input.brake, 0.0f);
}

TEST_F(CarControlsTest, APadTriggerPressesTheGasPedalByItsTravel) {
    CarInput pad;
    pad.throttle = 0.4f;
    desktop.update(scene(), pad, 0);
    EXPECT_TRUE(controls->gasPedal->held());
    EXPECT_EQ(car->input.throttle, 0.4f);
    pad.throttle = 0.9f;
    desktop.update(scene(), pad, 0);
    EXPECT_EQ(car->input.throttle, 0.9f);
    pad.throttle = 0;
    desktop.update(scene(), pad, 0);
    EXPECT_FALSE(controls->gasPedal->held());
    EXPECT_EQ(car->input.throttle, 0.0f);
}

TEST_F(CarControlsTest, TheModeShowsItsOwnControlsAndTheArrowsSteerEasedIn) {
    steps(1);
    EXPECT_TRUE(controls->steeringWheelGroup->activeSelf());
    EXPECT_FALSE(controls->touchButtonsGroup->activeSelf());
    CarControls::setMode(engine, MobileControlMode::TouchButtons);
    steps(1);
    EXPECT_FALSE(controls->steeringWheelGroup->activeSelf());
    ASSERT_TRUE(controls->touchButtonsGroup->activeSelf());
    controls->rightButton->press();
    steps(5);
    EXPECT_NEAR(car->input.steer, 5 * Time::kFixedStep / controls->digitalSteering.rampTime, 1e-4f);
    steps(15);
    EXPECT_EQ(car->input.steer, 1.0f);
    // The other way drops to the middle at once and eases out again.
    controls->rightButton->release();
    controls->leftButton->press();
    steps(1);
    EXPECT_LT(car->input.steer, 0.0f);
    EXPECT_GT(car->input.steer, -0.1f);
    // Leaving the mode lets go of the arrow under the finger.
    CarControls::setMode(engine, MobileControlMode::Tilt);
    controls->setTilt(0.25f);
    steps(1);
    EXPECT_FALSE(controls->leftButton->held());
    EXPECT_EQ(car->input.steer, 0.25f);
}

// In the touch-button mode the steering keys hold the arrow buttons, so their bindings run as
// for a finger; in the other modes no arrow is pressed and the keys steer all the same.
TEST_F(CarControlsTest, TheSteeringKeysPressTheArrowButtonsOnlyInTheTouchButtonMode) {
    SceneObject& lamp = scene().create("SteeringLamp");
    lamp.setActive(false);
    EventBindings& right = *controls->rightButton->object().get<EventBindings>();
    right.bindSetActive(PointerEventType::PressBegin, Ref<SceneObject>(lamp), true);
    right.bindSetActive(PointerEventType::PressEnd, Ref<SceneObject>(lamp), false);
    for (MobileControlMode mode : {MobileControlMode::SteeringWheel, MobileControlMode::TouchButtons}) {
        const bool arrows = mode == MobileControlMode::TouchButtons;
        SCOPED_TRACE(arrows ? "touch buttons" : "steering wheel");
        CarControls::setMode(engine, mode);
        steps(1);
        desktop.update(scene(), CarInput{}, 1);
        EXPECT_EQ(controls->rightButton->held(), arrows);
        EXPECT_EQ(lamp.activeSelf(), arrows);
        steps(20);
        EXPECT_EQ(car->input.steer, 1.0f);
        desktop.update(scene(), CarInput{}, -1);
        EXPECT_FALSE(controls->rightButton->held());
        EXPECT_FALSE(lamp.activeSelf());
        EXPECT_EQ(controls->leftButton->held(), arrows);
        desktop.update(scene(), CarInput{}, 0);
        EXPECT_FALSE(controls->leftButton->held());
        steps(1);
        EXPECT_EQ(car->input.steer, 0.0f) << "let go: straight ahead at once";
    }
}

// The reverse key works the reverse button; a pedal key then hands the car back to the
// automatic, so the gas pulls forward from a standstill.
TEST_F(CarControlsTest, TheReverseKeyClicksTheReverseButtonAndAPedalKeyGoesBackToTheAutomatic) {
    DesktopControls::pressReverse(scene());
    steps(20);
    EXPECT_EQ(car->gearMode(), GearMode::SemiAutomatic);
    EXPECT_EQ(car->gear(), -1);
    CarInput keys;
    keys.throttle = 1;
    desktop.update(scene(), keys, 0);
    EXPECT_EQ(car->gearMode(), GearMode::Automatic);
    steps(100);
    EXPECT_GE(car->gear(), 0);
    EXPECT_GT(car->forwardSpeed(), 1.0f);
}

// The console's `drive` is no key: it leaves the gearing the buttons chose.
TEST_F(CarControlsTest, AHeldInputFromTheConsoleKeepsTheGearButtonsChoice) {
    DesktopControls::pressReverse(scene());
    DesktopControls::set(scene(), &CarInput::throttle, 1);
    steps(100);
    EXPECT_EQ(car->gearMode(), GearMode::SemiAutomatic);
    EXPECT_LT(car->forwardSpeed(), -1.0f);
}

}  // namespace
