#pragma once
#include <algorithm>

#include "platform/reflect/Reflection.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/scene/Transform.h"

namespace vehicle {

// A needle instrument whose class keeps its range and one registered needle, the instance that
// started last. Each class derived from it (Gosterge, Gosterge2) has values of its own.
//
// The needle's object is turned to the world Euler angles (angle, 270, 270): about the world's z
// axis by `angle` from the rest pose (angle, 0, 0) gives. On a canvas, whose z axis faces the
// viewer, an object turned so draws anticlockwise by `angle` from pointing right, so 227.8 at the
// low end points down to the left and the needle sweeps clockwise from there.
template <class Derived>
class NeedleGauge : public platform::Script {
public:
    static inline float minAngle = 227.8f;  // degrees at the low end of the range
    static inline float maxAngle = -313;    // degrees at the high end
    static inline platform::Ref<Derived> thisSpeedo;  // reads empty once its needle is destroyed

    void reflect(platform::Reflection& r) override {
        r.field("minAngle", minAngle);
        r.field("maxAngle", maxAngle);
        r.field("thisSpeedo", thisSpeedo);
    }

    // The needle angle for `speed` on the range min..max, limited to the range (its low end when
    // min equals max).
    static float angleFor(float speed, float min, float max) {
        const float t = max == min ? 0.0f : std::clamp((speed - min) / (max - min), 0.0f, 1.0f);
        return minAngle + (maxAngle - minAngle) * t;
    }

    // Turns the registered needle; does nothing while no needle is registered or it is gone.
    static void ShowSpeed(float speed, float min, float max) {
        if (Derived* needle = thisSpeedo.get())
            needle->object().transform().setEulerAngles({angleFor(speed, min, max), 270, 270});
    }

protected:
    void start() override { thisSpeedo = static_cast<Derived*>(this); }
};

}  // namespace vehicle
