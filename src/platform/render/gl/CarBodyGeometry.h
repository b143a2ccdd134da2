#pragma once
#include "platform/render/gl/MeshGeometry.h"

namespace platform {

// A police-car body in metres: 1.8 wide, 4.6 long, front towards +z, ground at y = 0, centred
// between the axles (front axle at z = 1.35, rear at z = -1.35, wheel radius 0.33). The wheels
// are objects of their own. Parts, in the order materials apply to them: paint, glass, head
// lamps, tail lamps, trim (grille, arch linings). The bumpers are paint.
class CarBodyGeometry {
public:
    enum Part { Paint, Glass, HeadLamps, TailLamps, Trim, PartCount };
    static MeshGeometry build();
};

}  // namespace platform
