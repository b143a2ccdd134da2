/*
 * Checks that values shared by a whole class belong to one engine and do not leak into the next.
 * runOneEngine builds an engine, optionally changes several such values, provokes one
 * empty-reference log line and returns copies of what it saw. The first test runs it twice, with
 * changes and then without, and expects defaults the second time. The second test reads the
 * needles' shared range through reflection.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ads/AdSettings.h"
#include "platform/carkit/CarControls.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/system/Log.h"
#include "vehicle/NeedleGauge.h"

using namespace platform;

namespace {

// Holds a reference that is left unset. Reflecting it under the name "text" gives the log line its
// "TextHolder.text", which runOneEngine searches for.
class TextHolder : public Script {
public:
    std::string_view className() const override { return "TextHolder"; }
    void reflect(Reflection& r) override { r.field("text", text); }
    Ref<SceneObject> text;
};

// What one engine's run changes in the values its classes share, and whether its empty reference
// was logged.
struct Seen {
    carkit::MobileControlMode mode;
    float minAngle;
    bool needle;
    std::string bannerUnit;
    bool emptyReferenceLogged;
};

// The engine is local and is destroyed on return, so Seen carries plain copies and the two runs do
// not overlap. With change false the values are read as a new engine has them, and no frame is
// run.
Seen runOneEngine(bool change) {
    Engine engine{Engine::Options{}};
    engine.scenes().add("Fixture", [](Scene& s) {
        s.create("Needle").add<vehicle::Gosterge>();
        s.create("Holder").add<TextHolder>();
    });
    EXPECT_TRUE(engine.scenes().loadNow("Fixture"));
    Scene& scene = *engine.scenes().running();
    if (change) {
        carkit::CarControls::setMode(engine, carkit::MobileControlMode::Tilt);
        vehicle::Gosterge::classValues(engine).minAngle = 10;
        AdSettings changed;
        changed.bannerUnitId = "changed";
        AdSettings::setCurrent(engine, changed);
        // thisSpeedo is filled only once the needle has started, so without this frame the first
        // run would report no needle.
        engine.frame(1.0f / 60);  // the needle starts and registers
    }
    // Drains the lines logged so far, so that the search below sees only what the dereference
    // adds.
    Log::takeNew();
    // LogOnce reports a given reference a single time. If that memory outlived the engine, the
    // second run would find no line for the holder of the same name.
    scene.findAny("Holder")->get<TextHolder>()->text.dereference(OnEmptyReference::LogOnce);
    const std::vector<std::string> lines = Log::takeNew();
    return {carkit::CarControls::mode(engine), vehicle::Gosterge::classValues(engine).minAngle,
            static_cast<bool>(vehicle::Gosterge::classValues(engine).thisSpeedo),
            AdSettings::current(engine).bannerUnitId, std::ranges::any_of(lines, [](const std::string& l) {
                return l.find("TextHolder.text") != std::string::npos;
            })};
}

// An engine made after another starts from every class's defaults, and logs its own faults.
TEST(ClassWideValues, TwoEnginesOneAfterTheOtherShareNothing) {
    const Seen first = runOneEngine(true);
    EXPECT_EQ(first.mode, carkit::MobileControlMode::Tilt);
    EXPECT_EQ(first.minAngle, 10);
    EXPECT_TRUE(first.needle);
    EXPECT_EQ(first.bannerUnit, "changed");
    EXPECT_TRUE(first.emptyReferenceLogged);

    const Seen second = runOneEngine(false);
    EXPECT_EQ(second.mode, carkit::MobileControlMode::SteeringWheel);
    // The first run left 10 here, so a value shared between engines would show up as 10.
    EXPECT_EQ(second.minAngle, 227.8f);
    EXPECT_FALSE(second.needle);
    EXPECT_EQ(second.bannerUnit, AdSettings().bannerUnitId);
    EXPECT_TRUE(second.emptyReferenceLogged) << "the holder at the same place is named again";
}

// Every needle of a class reflects the one class-wide range, and each class has its own.
TEST(ClassWideValues, ANeedlesRangeIsItsClasssAndReflectedAsSuch) {
    Engine engine{Engine::Options{}};
    engine.scenes().add("Fixture", [](Scene& s) {
        s.create("A").add<vehicle::Gosterge>();
        s.create("B").add<vehicle::Gosterge>();
        s.create("C").add<vehicle::Gosterge2>();
    });
    ASSERT_TRUE(engine.scenes().loadNow("Fixture"));
    Scene& s = *engine.scenes().running();
    const Reflection a = Reflection::of(*s.findAny("A")->get<vehicle::Gosterge>());
    const Reflection b = Reflection::of(*s.findAny("B")->get<vehicle::Gosterge>());
    const Reflection c = Reflection::of(*s.findAny("C")->get<vehicle::Gosterge2>());
    for (const char* name : {"minAngle", "maxAngle", "thisSpeedo"}) {
        SCOPED_TRACE(name);
        // An ASSERT, since the lines below dereference what findField returns.
        ASSERT_TRUE(a.findField(name));
        EXPECT_TRUE(a.findField(name)->classWide);
        // Two needles of one class must agree on each value, while the needle of the other class
        // must differ, which shows that the range is kept per class.
        EXPECT_EQ(a.findField(name)->value, b.findField(name)->value);
        EXPECT_NE(a.findField(name)->value, c.findField(name)->value);
    }
}

}  // namespace
