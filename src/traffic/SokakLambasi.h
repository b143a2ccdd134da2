#pragma once
#include "platform/scene/Script.h"

namespace traffic {

// A roadside object the player's car can knock over: 10 s of game time after the first hit by
// the car's body ("Player") it is destroyed with everything under it. Each hit starts its own
// countdown; the first to end removes it. Other hits (traffic, the walking player) start nothing.
class SokakLambasi final : public platform::Script {
public:
    std::string_view className() const override { return "SokakLambasi"; }

protected:
    void collisionEnter(const platform::Contact& c) override;

private:
    platform::Sequence clearAway();
};

}  // namespace traffic
