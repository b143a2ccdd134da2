#pragma once
#include "traffic/TrafficLight.h"

namespace traffic {

// A traffic light whose cycle starts on red, with its zone in the lane.
class TrafikIsik final : public TrafficLight {
public:
    std::string_view className() const override { return "TrafikIsik"; }

protected:
    void wake() override { startCycle(Colour::Red); }
};

}  // namespace traffic
