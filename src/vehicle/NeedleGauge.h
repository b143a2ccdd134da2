#pragma once
#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/scene/Transform.h"

namespace vehicle {

// A needle instrument whose class keeps its range and one registered needle, the instance that
// started last. Each class derived from it (Gosterge, Gosterge2) has values of its own, held by
// the engine: every instance reflects the same class-wide values.
//
// The needle's object is turned to the world Euler angles (angle, 270, 270): about the world's z
// axis by `angle` from the rest pose (angle, 0, 0) gives. On a canvas, whose z axis faces the
// viewer, an object turned so draws anticlockwise by `angle` from pointing right, so 227.8 at the
// low end points down to the left and the needle sweeps clockwise from there.
template <class Derived>
class NeedleGauge : public platform::Script {
public:
    struct ClassValues {
        float minAngle = 227.8f;            // degrees at the low end of the range
        float maxAngle = -313;              // degrees at the high end
        platform::Ref<Derived> thisSpeedo;  // reads empty once its needle is destroyed

        // The needle angle for `speed` on the range min..max, limited to the range (its low end
        // when min equals max).
        float angleFor(float speed, float min, float max) const {
            const float t = max == min ? 0.0f : std::clamp((speed - min) / (max - min), 0.0f, 1.0f);
            return minAngle + (maxAngle - minAngle) * t;
        }
    };
    static ClassValues& classValues(platform::Engine& engine) { return engine.classWide<ClassValues>(); }

    void reflect(platform::Reflection& r) override {
        ClassValues& values = classValues(engine());
        r.classWideFields();
        r.field("minAngle", values.minAngle);
        r.field("maxAngle", values.maxAngle);
        r.field("thisSpeedo", values.thisSpeedo);
    }

    // Turns the registered needle; does nothing while no needle is registered or it is gone.
    static void ShowSpeed(platform::Engine& engine, float speed, float min, float max) {
        const ClassValues& values = classValues(engine);
        if (Derived* needle = values.thisSpeedo.get())
            needle->object().transform().setEulerAngles({values.angleFor(speed, min, max), 270, 270});
    }

protected:
    void start() override { classValues(engine()).thisSpeedo = static_cast<Derived*>(this); }
};

// The first needle of the dashboard; GostergeObje drives it over 0..200 m/s.
class Gosterge final : public NeedleGauge<Gosterge> {
public:
    std::string_view className() const override { return "Gosterge"; }
};

// The second needle of the dashboard; GostergeObje drives it over 0..600 m/s.
class Gosterge2 final : public NeedleGauge<Gosterge2> {
public:
    std::string_view className() const override { return "Gosterge2"; }
};

}  // namespace vehicle
