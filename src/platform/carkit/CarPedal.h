#pragma once
#include "platform/scene/Script.h"

namespace platform::carkit {

class CarControls;

// A hold-to-act on-screen control of the car: a pedal, the handbrake or an arrow button. Put it
// on a UI element under the CarControls; it adds its own handlers to the element's press-begin
// and press-end bindings, after any the scene bound, so a finger, the keyboard and a pad all run
// the same list (brake lamps, camera rules, handbrake effects follow every kind of driver).
class CarPedal final : public Script {
public:
    enum class Role { Gas, Brake, Handbrake, SteerLeft, SteerRight };

    explicit CarPedal(Role role = Role::Gas) : role_(role) {}
    std::string_view className() const override { return "CarPedal"; }

    Role role() const { return role_; }
    bool held() const { return held_; }
    // How far it is pressed while held, 0..1: 1 for a finger or a key, a trigger's travel for a pad.
    float amount() const { return held_ ? amount_ : 0.0f; }

    // As a finger pressing and letting go: runs the element's press-begin / press-end bindings.
    // Pressing a held pedal or releasing a free one does nothing.
    void press(float amount = 1);
    void release();
    // A held pedal pressed further or less (a pad's trigger); no bindings run.
    void setAmount(float amount);

protected:
    void wake() override;
    void deactivated() override;

private:
    void pressed();
    void released();
    CarControls* controls() const;

    Role role_;
    bool held_ = false;
    float amount_ = 1;
    float nextAmount_ = 1;  // what the press that is being delivered brings
};

}  // namespace platform::carkit
