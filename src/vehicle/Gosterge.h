#pragma once
#include "vehicle/NeedleGauge.h"

namespace vehicle {

// The first needle of the dashboard; GostergeObje drives it over 0..200 m/s.
class Gosterge final : public NeedleGauge<Gosterge> {
public:
    std::string_view className() const override { return "Gosterge"; }
};

}  // namespace vehicle
