/*
 * Runs console command lines against an engine inside the test process and checks each reply:
 * whether it is ok, the lines it printed and the error it gives. ConsoleOnSandbox loads the
 * Sandbox scene before each test, while ScriptPaths starts with no scene and builds its own to
 * check how @Script paths find an object. Commands change the console, prefs and scene they run
 * on, so the order of lines within a test matters. The ConsoleFormat tests call the comparison and
 * number formatting directly.
 */
#include "app/console/Console.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/GameKeys.h"
#include "app/console/ConsoleFormat.h"
#include "app/window/DriverControls.h"
#include "diagnostics/RotationFollower.h"
#include "diagnostics/fpsShow.h"
#include "scenes/SandboxProbe.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class ConsoleOnSandbox : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        scenes::registerAll(engine.scenes());
        scenes::registerSandbox(engine.scenes());
        // The key command comes from GameKeys rather than from the console itself, so it has to be
        // registered before the rows that start with key can reach it.
        keys.registerCommand(console.registry());
        ASSERT_TRUE(console.run("load Sandbox").ok());
    }
    // Members are built in this order, and keys is given engine and driver, so driver must stay
    // above it.
    app::Console console{engine};
    app::DriverControls driver{false};
    app::GameKeys keys{engine, driver};
};

// Every failing line gives one line naming the problem and prints nothing. (Rows give the start
// of the line where the rest lists what exists.)
TEST_F(ConsoleOnSandbox, BadLinesNameTheirProblem) {
    // The rows share one console and scene, so a refused line has to leave no trace: after load
    // Nowhere the Sandbox objects are still found, and after the incomplete hold UI/Volume 10 the
    // release row still finds nothing held.
    struct Case {
        const char* line;
        const char* error;
    };
    // clang-format off
    const Case cases[] = {
        {"frobnicate 3", "unknown command 'frobnicate'"},
        {"load Nowhere", "no scene named 'Nowhere' (there are: "},
        {"get Foo/Bar name", "no object at path 'Foo/Bar'"},
        {"get Probe wobble", "unknown property 'wobble'"},
        {"get Probe name extra", "usage: get PATH PROPERTY | get PATH ref Script.field PROPERTY"},
        {"get Props/Crate volume", "'Props/Crate' has no sound source"},
        {"get Probe ref SandboxProbe.paint position", "a material is no object: it has a colour and nothing else"},
        {"get Probe ref SandboxProbe.presses name", "SandboxProbe.presses is not a reference"},
        {"get Probe field fpsShow.deltaTime", "'Probe' carries no fpsShow"},
        {"get Probe field SandboxProbe.nope", "SandboxProbe has no field 'nope'"},
        {"call Probe SandboxProbe.Fly", "SandboxProbe has no operation 'Fly'"},
        {"call Probe Count", "'Count' is not Script.name"},
        {"set Probe SandboxProbe.presses many", "'many' is not a whole number"},
        {"set Probe SandboxProbe.armed yes", "armed is a boolean: true or false, not 'yes'"},
        {"set Probe SandboxProbe.offset 1 2", "usage: set PATH Script.field VALUE"},
        {"set Probe SandboxProbe.glow Leader", "'Leader' has nothing that glow can refer to"},
        {"prefs set coin int 7.5", "'7.5' is not a whole number"},
        {"prefs set coin int 99999999999", "'99999999999' is out of the integer range"},
        {"prefs set coin bool 1", "usage: prefs clear | prefs set KEY int|float|text VALUE | prefs get KEY"},
        {"frames -1", "frames wants a count of 0 or more, not -1"},
        {"seconds soon", "'soon' is not a number"},
        {"find Bina", "usage: find tag TAG"},
        {"expect scene", "usage: expect COMMAND == VALUE"},
        {"expect scene == Garage", "expected 'scene' to print 'Garage' but it printed 'Sandbox'"},
        {"expect get Nowhere name == x", "no object at path 'Nowhere'"},
        {"screenshot shot.png", "screenshot needs the window; this run is headless"},
        {"get Probe speed", "'Probe' has no car controller"},
        {"drive throttle 1", "drive: no active car controller in 'Sandbox'"},
        // A player cannot reach what is switched off, not clickable, or no UI element at all.
        {"press UI/LockedButton", "'UI/LockedButton' is a button that is not clickable"},
        {"click SandboxProbe.LampOn", "no active, clickable button is bound to SandboxProbe.LampOn"},
        {"click SandboxProbe.Pause", "no active, clickable button is bound to SandboxProbe.Pause"},
        {"press Props/Lamp/Bulb", "'Props/Lamp/Bulb' is not active"},
        {"press Props/Crate", "'Props/Crate' is no UI element (it has no rectangle)"},
        {"type UI/CountButton 34", "'UI/CountButton' has no input field"},
        {"set Props/Crate active maybe", "'maybe' is not 0 or 1"},
        {"set Props/Crate tag", "usage: set PATH Script.field VALUE | set PATH active 0|1"},
        {"set Probe enabled fpsShow 0", "'Probe' carries no fpsShow"},
        {"set Props/Crate velocity 1 2 3", "'Props/Crate' has no rigid body"},
        {"hold UI/Volume 10", "usage: hold PATH X Y"},
        {"hold Props/Lamp/Bulb 1 1", "'Props/Lamp/Bulb' is not active"},
        {"release UI/Volume", "'UI/Volume' is not held"},
        {"key Hyperspace down", "unknown key 'Hyperspace'"},
        {"key W sideways", "usage: key NAME [down|up]"},
        {"key F7", "nothing in 'Sandbox' takes the key F7"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const app::Console::Reply reply = console.run(c.line);
        EXPECT_THAT(reply.error, testing::StartsWith(c.error));
        EXPECT_TRUE(reply.lines.empty());
    }
}

// A velocity is refused unless it is finite and at most 1000 m/s, so no position becomes NaN; one
// just inside the bound leaves the car somewhere real.
TEST_F(ConsoleOnSandbox, AVelocityIsFiniteAndWithinThePhysicalBound) {
    // The car used below belongs to OyunYedek, so a failure in these lines ends the test at once.
    for (const char* line :
         {"prefs set KontrollerFirst int 1", "prefs set StartGO int 1", "load OyunYedek", "frames 2"})
        ASSERT_TRUE(console.run(line).ok()) << line;
    const std::string refused = "velocity wants X Y Z in m/s, finite and at most 1000 m/s in all, not ";
    struct Case {
        const char* values;
        std::string error;
    };
    // The bound is on the length of the vector: 600 600 600 has no part above 1000 but is about
    // 1039 m/s long. 1e6 is read as a number and fails on the bound, while inf and 1e39, which is
    // past the largest float of about 3.4e38, already fail as numbers.
    const Case cases[] = {{"0 1e6 0", refused + "0 1e+06 0"},
                          {"600 600 600", refused + "600 600 600"},
                          {"0 inf 0", "'inf' is not a number"},
                          {"0 1e39 0", "'1e39' is not a number"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        EXPECT_EQ(console.run(std::string("set Cars/test/PoliceCar1 velocity ") + c.values).error, c.error);
    }
    // The length is about 816 m/s, so this is accepted, and the 60 frames after it let the physics
    // act on it.
    ASSERT_TRUE(console.run("set Cars/test/PoliceCar1 velocity 0 -577 577").ok());
    ASSERT_TRUE(console.run("frames 60").ok());
    const app::Console::Reply where = console.run("get Cars/test/PoliceCar1 position");
    ASSERT_EQ(where.lines.size(), 1u);
    EXPECT_EQ(where.lines[0].find("nan"), std::string::npos) << where.lines[0];
}

// A held press stays down across frames until released, like a finger on a slider or a pedal.
TEST_F(ConsoleOnSandbox, AHeldPressLastsUntilReleased) {
    // x 1410 takes the slider to 1 and x 1110 to 0, so the value tells which press is in force
    // after the ten frames.
    for (const char* line : {"hold UI/Volume 1410 540", "frames 10", "expect get UI/Volume value == 1"})
        ASSERT_TRUE(console.run(line).ok()) << line;
    EXPECT_EQ(console.run("hold UI/Volume 1110 540").error, "'UI/Volume' is held already: release it first");
    ASSERT_TRUE(console.run("release UI/Volume").ok());
    EXPECT_EQ(console.run("release UI/Volume").error, "'UI/Volume' is not held");
    // The value read next is 0 with no frames run in between, so a hold acts at once.
    EXPECT_TRUE(console.run("hold UI/Volume 1110 540").ok()) << "held again once released";
    EXPECT_TRUE(console.run("expect get UI/Volume value == 0").ok());
}

TEST_F(ConsoleOnSandbox, CommentsAndBlankLinesDoNothing) {
    // load Nowhere would fail if it were run, so an ok reply shows that the line was skipped. A
    // lone \r is what a blank line of a Windows file leaves.
    for (const char* line : {"", "   ", "# load Nowhere", "\t# a comment", "\r"}) {
        SCOPED_TRACE(line);
        const app::Console::Reply reply = console.run(line);
        EXPECT_TRUE(reply.ok());
        EXPECT_TRUE(reply.lines.empty());
    }
}

TEST_F(ConsoleOnSandbox, ALineFromAWindowsFileLosesOnlyItsCarriageReturn) {
    // The text value is the rest of the line, inner spaces included; the space before \r stays and
    // \r alone goes.
    ASSERT_TRUE(console.run("prefs set plate text 34 ABC 12 \r").ok());
    EXPECT_EQ(console.run("prefs get plate").lines, std::vector<std::string>{"text 34 ABC 12 "});
}

TEST_F(ConsoleOnSandbox, ExpectComparesOneLineOnly) {
    // Each OpenSite call adds a line to what links prints; with two lines, expect refuses to
    // compare rather than picking one.
    ASSERT_TRUE(console.run("call Probe SandboxProbe.OpenSite").ok());
    ASSERT_TRUE(console.run("call Probe SandboxProbe.OpenSite").ok());
    EXPECT_EQ(console.run("expect links == https://example.org/devriye").error,
              "'links' printed 2 lines; expect compares one");
}

TEST(ConsoleFormat, NumbersMatchWithinATenThousandthPerWordAndTextsExactly) {
    // Words are compared in pairs and their counts must agree, so 1 2 3 does not match 1 2. A
    // number may differ by 0.0001: 1.0001 passes for 1 and 1.0002 does not. Other text must match
    // exactly, down to the two spaces in "text  a", and true is not 1.
    struct Case {
        const char* printed;
        const char* expected;
        bool match;
    };
    // clang-format off
    const Case cases[] = {
        {"1 2 3", "1.0001 2 3", true},  {"1 2 3", "1.0002 2 3", false}, {"1 2 3", "1 2", false},
        {"0.1 0.2", "0.1 0.20005", true}, {"text  a", "text a", false}, {"true", "1", false},
        {"a b", "a b", true},           {"", "", true},                 {"none", "0", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.printed) + " / " + c.expected);
        EXPECT_EQ(app::ConsoleFormat::matches(c.printed, c.expected), c.match);
    }
}

TEST(ConsoleFormat, PrintsSixSignificantDigitsWithoutMinusZeroOrA360) {
    EXPECT_EQ(app::ConsoleFormat::number(1.0f / 3), "0.333333");
    EXPECT_EQ(app::ConsoleFormat::number(50000), "50000");
    EXPECT_EQ(app::ConsoleFormat::number(-0.0f), "0");
    // Floats just below 360 are about 0.00003 apart, so 359.99999f is already 360 when stored; it
    // has to print as the equal angle 0.
    EXPECT_EQ(app::ConsoleFormat::angles({359.99999f, 90, 0}), "0 90 0");
}

// @Script: the only active carrier, else the only carrier; anything else is an error.
class ScriptPaths : public testsupport::EngineFixture {
protected:
    // Gives the object's name on success and the error text on failure, so a test can compare
    // either with one string.
    std::string resolve(const std::string& path) {
        const app::Console::Reply reply = console.run("get " + path + " name");
        return reply.ok() ? reply.lines.front() : reply.error;
    }
    app::Console console{engine};
};

TEST_F(ScriptPaths, FindTheOneActiveCarrierElseTheOnlyOne) {
    load([](Scene& s) {
        SceneObject& shelf = s.create("Shelf");
        shelf.addChild("Off").add<scenes::SandboxProbe>();
        shelf.addChild("On").add<scenes::SandboxProbe>();
        // Leaves On as the one active carrier of two. Switching it off further down leaves two
        // inactive carriers, and with more than one there is no fallback, so the path fails.
        shelf.child("Off")->setActive(false);
        s.create("Idle").add<diagnostics::RotationFollower>().setEnabled(false);
        s.create("Twin1").add<diagnostics::fpsShow>();
        s.create("Twin2").add<diagnostics::fpsShow>();
    });
    EXPECT_EQ(resolve("@SandboxProbe"), "On");
    EXPECT_EQ(resolve("@test"), "Idle");  // a disabled script is not active, but it is the only one
    EXPECT_EQ(resolve("@fpsShow"), "@fpsShow: 2 active objects carry fpsShow ('Twin1', 'Twin2')");
    EXPECT_EQ(resolve("@FpsBelirt"), "@FpsBelirt: no object carries FpsBelirt");
    engine.scenes().running()->find("Shelf/On")->setActive(false);
    EXPECT_EQ(resolve("@SandboxProbe"), "@SandboxProbe: none of the 2 objects carrying SandboxProbe is active");
}

// This fixture loads nothing by itself, so the path is looked up with no scene running.
TEST_F(ScriptPaths, NeedALoadedScene) { EXPECT_EQ(resolve("@test"), "no scene is loaded yet (use 'load SCENE')"); }

}  // namespace
