#pragma once
#include "traffic/TrafficLight.h"

namespace traffic {

// A traffic light whose cycle starts on green, with its zone out of reach.
class TrafikIsik2 final : public TrafficLight {
public:
    std::string_view className() const override { return "TrafikIsik2"; }

protected:
    void wake() override { startCycle(Colour::Green); }
};

}  // namespace traffic
