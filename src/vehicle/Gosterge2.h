#pragma once
#include "vehicle/NeedleGauge.h"

namespace vehicle {

// The second needle of the dashboard; GostergeObje drives it over 0..600 m/s.
class Gosterge2 final : public NeedleGauge<Gosterge2> {
public:
    std::string_view className() const override { return "Gosterge2"; }
};

}  // namespace vehicle
