/*
 * Checks that key, pad and touch input reach the car by way of the on-screen controls. The desktop
 * driver presses and releases the pedals it finds in the scene, which fires their event bindings;
 * the controls then pass the pedals' state on to the car's input. The brake lamp and the reverse
 * button exist to make those bindings observable. The choice of steering controls is a static mode
 * shared between tests.
 */
#include "platform/carkit/CarControls.h"
#include "platform/carkit/CarPedal.h"
#include "platform/carkit/DashboardButton.h"
#include "platform/carkit/DesktopControls.h"
#include "platform/ui/EventBindings.h"
#include "CarFixture.h"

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
            // Starts off, so that a lit lamp can only come from the press-begin binding.
            brakeLamp->setActive(false);
            // Bindings are added next to each pedal so that a test can hook its press events; the
            // pedal's role says which input it feeds.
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
            // The click calls the dashboard's operation by its name as a string, so the text must
            // match the name the button answers to.
            reverse.add<EventBindings>().bindOperation(PointerEventType::Click, dashboard, "vitesR");
            controls->reverseButton = Ref<SceneObject>(reverse);
        });
    }
    // The mode is static and outlives the scene, so it is put back for the next test, whose first
    // check may expect the steering wheel.
    void TearDown() override { CarControls::setMode(MobileControlMode::SteeringWheel); }
};

TEST_F(CarControlsTest, AHeldBrakeKeyRunsTheBrakePedalsBindings) {
    CarInput keys;
    keys.brake = 1;
    desktop.update(scene(), keys);
    EXPECT_TRUE(brakeLamp->activeSelf()) << "the scene's press-begin binding ran";
    EXPECT_EQ(car->input.brake, 1.0f);
    // The driver compares states from one update to the next: the release, and with it the
    // press-end binding, comes from a later update with the key up.
    keys.brake = 0;
    desktop.update(scene(), keys);
    EXPECT_FALSE(brakeLamp->activeSelf());
    EXPECT_EQ(car->input.brake, 0.0f);
}

TEST_F(CarControlsTest, APadTriggerPressesTheGasPedalByItsTravel) {
    CarInput pad;
    pad.throttle = 0.4f;
    desktop.update(scene(), pad);
    EXPECT_TRUE(controls->gasPedal->held());
    EXPECT_EQ(car->input.throttle, 0.4f);
    // More travel while the pedal is already held must update the value, not just the first press.
    pad.throttle = 0.9f;
    desktop.update(scene(), pad);
    EXPECT_EQ(car->input.throttle, 0.9f);
    pad.throttle = 0;
    desktop.update(scene(), pad);
    EXPECT_FALSE(controls->gasPedal->held());
    EXPECT_EQ(car->input.throttle, 0.0f);
}

TEST_F(CarControlsTest, TheModeShowsItsOwnControlsAndTheArrowsSteer) {
    steps(1);
    EXPECT_TRUE(controls->steeringWheelGroup->activeSelf());
    EXPECT_FALSE(controls->touchButtonsGroup->activeSelf());
    CarControls::setMode(MobileControlMode::TouchButtons);
    // A mode change takes effect on the groups with the next frame, hence a step before looking.
    steps(1);
    EXPECT_FALSE(controls->steeringWheelGroup->activeSelf());
    ASSERT_TRUE(controls->touchButtonsGroup->activeSelf());
    controls->rightButton->press();
    steps(1);
    EXPECT_EQ(car->input.steer, 1.0f);
    // The right arrow is let go first, so that the -1 read below comes from the left one alone.
    controls->rightButton->release();
    controls->leftButton->press();
    steps(1);
    EXPECT_EQ(car->input.steer, -1.0f);
    // Leaving the mode lets go of the arrow under the finger.
    CarControls::setMode(MobileControlMode::Tilt);
    // Reading exactly 0.25 afterwards also shows that the left arrow's -1 no longer counts.
    controls->setTilt(0.25f);
    steps(1);
    EXPECT_FALSE(controls->leftButton->held());
    EXPECT_EQ(car->input.steer, 0.25f);
}

TEST_F(CarControlsTest, TheReverseKeyClicksTheReverseButton) {
    // The click runs the bound operation, which selects semi-automatic and reverse; from then on
    // the throttle key drives the car backwards, as the 2 s of steps show.
    DesktopControls::pressReverse(scene());
    CarInput keys;
    keys.throttle = 1;
    desktop.update(scene(), keys);
    steps(100);
    EXPECT_EQ(car->gearMode(), GearMode::SemiAutomatic);
    EXPECT_EQ(car->gear(), -1);
    EXPECT_LT(car->forwardSpeed(), -1.0f);
}

}  // namespace
