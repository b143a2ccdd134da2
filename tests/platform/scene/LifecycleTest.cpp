/*
 * Checks when a script's hooks run, and when they must not, as scenes load, objects are switched
 * on and off or destroyed, and time is scaled or stalls. Most tests build a scene in a callback,
 * let the engine run some frames, and then read what the scripts left behind: a shared log of hook
 * names in call order, and per-script counters for frames and physics steps. Other tests cover
 * lookups, handles and scene changes. The last one has a script build new objects while its own is
 * being taken down.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Script.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Shared by the recorders of all tests, so it is emptied before each test, and again for each case
// where one test loads several scenes.
std::vector<std::string> g_calls;

// Records its hooks as "name:hook".
class Recorder : public Script {
public:
    explicit Recorder(std::string n) : label(std::move(n)) {}
    std::string_view className() const override { return "Recorder"; }
    std::string label;
    // If set, this object is switched on from inside start(), which makes a script wake in the
    // middle of the engine's pass over the starts.
    Ref<SceneObject> activateOnStart;
    // Frames and steps are counted, not logged, so the log holds only the one-off hooks and a test
    // can check its exact size.
    int physicsSteps = 0, frames = 0;

protected:
    void wake() override { g_calls.push_back(label + ":wake"); }
    void activated() override { g_calls.push_back(label + ":activated"); }
    void deactivated() override { g_calls.push_back(label + ":deactivated"); }
    void start() override {
        g_calls.push_back(label + ":start");
        if (activateOnStart) activateOnStart->setActive(true);
    }
    void physicsStep() override { ++physicsSteps; }
    void frame() override { ++frames; }
    void removed() override { g_calls.push_back(label + ":removed"); }
};

class Lifecycle : public testsupport::EngineFixture {
protected:
    void SetUp() override { g_calls.clear(); }
};

// On load each script's wake is directly followed by its activated, in scene order with a parent
// before its child. That makes six entries; the three starts wait for the first frame and land at
// indices 6 to 8.
TEST_F(Lifecycle, EveryWakeRunsBeforeAnyStartOnLoad) {
    load([](Scene& s) {
        s.create("A").add<Recorder>("a");
        SceneObject& b = s.create("B");
        b.add<Recorder>("b");
        b.addChild("C").add<Recorder>("c");
    });
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a:wake", "a:activated", "b:wake", "b:activated", "c:wake", "c:activated"}));
    frames(1);
    EXPECT_EQ(g_calls.size(), 9u);
    EXPECT_EQ(g_calls[6], "a:start");
    EXPECT_EQ(g_calls[8], "c:start");
}

TEST_F(Lifecycle, ActivatingAContainerWakesItsScriptsInsideTheCall) {
    Recorder* inner = nullptr;
    Scene& s = load([&](Scene& s) {
        SceneObject& box = s.create("Box");
        inner = &box.addChild("Inner").add<Recorder>("inner");
        box.setActive(false);
    });
    // The box was switched off while the scene was still being built, so the script inside it has
    // not even woken.
    EXPECT_TRUE(g_calls.empty());
    SceneObject* box = s.findAny("Box");
    box->setActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"inner:wake", "inner:activated"}));
    box->setActive(false);
    box->setActive(true);
    EXPECT_EQ(g_calls.back(), "inner:activated");
    // Switching off and on repeats activated but not wake, which runs once in a script's life.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "inner:wake"), 1);
    // Start is not part of setActive(): it waits for the next frame, however often the object was
    // switched before.
    EXPECT_FALSE(inner->started());
    frames(1);
    EXPECT_TRUE(inner->started());
}

// Late stands before First in the scene, so a single pass over the starts would already have gone
// by when First switches it on. It must still be started, and get its physics step and its frame,
// within this same engine frame.
TEST_F(Lifecycle, StartRunsBeforeTheFirstPhysicsStepOfAScriptActivatedInAStart) {
    Recorder* late = nullptr;
    load([&](Scene& s) {
        SceneObject& lateObj = s.create("Late");
        late = &lateObj.add<Recorder>("late");
        lateObj.setActive(false);
        s.create("First").add<Recorder>("first").activateOnStart = Ref<SceneObject>(lateObj);
    });
    frames(1, 0.02f);
    EXPECT_TRUE(late->started());
    EXPECT_EQ(late->physicsSteps, 1);
    EXPECT_EQ(late->frames, 1);
}

// Covers both ways of being off, an inactive object and a disabled script on an active one;
// neither may even wake.
TEST_F(Lifecycle, InactiveOrDisabledScriptsGetNoCallbacks) {
    Recorder* off = nullptr;
    Recorder* disabled = nullptr;
    load([&](Scene& s) {
        SceneObject& o = s.create("Off");
        off = &o.add<Recorder>("off");
        o.setActive(false);
        disabled = &s.create("Disabled").add<Recorder>("disabled");
        disabled->setEnabled(false);
    });
    frames(10, 0.02f);
    EXPECT_TRUE(g_calls.empty());
    // The counters only go up from zero, so a zero sum means that each of them is zero.
    EXPECT_EQ(off->frames + off->physicsSteps + disabled->frames + disabled->physicsSteps, 0);
}

TEST_F(Lifecycle, FindByPathAndTagSeeOnlyActiveObjectsButChildLookupSeesAll) {
    Scene& s = load([](Scene& s) {
        SceneObject& car = s.create("Cars").addChild("test").addChild("PoliceCar1");
        SceneObject& lamp = car.addChild("Lights").addChild("SolFren");
        lamp.setTag("Lamp");
        lamp.setActive(false);
        car.addChild("LookAt").setTag("Aim");
    });
    EXPECT_NE(s.find("Cars/test/PoliceCar1/LookAt"), nullptr);
    EXPECT_EQ(s.find("Cars/test/PoliceCar1/Lights/SolFren"), nullptr);
    EXPECT_EQ(s.findWithTag("Lamp"), nullptr);
    SceneObject* car = s.find("Cars/test/PoliceCar1");
    ASSERT_NE(car, nullptr);
    // The lookup starts from an object already in hand and reaches the inactive lamp, which the
    // scene-wide searches above did not find.
    SceneObject* lamp = car->child("Lights/SolFren");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->path(), "Cars/test/PoliceCar1/Lights/SolFren");
    lamp->setActive(true);
    EXPECT_EQ(s.findWithTag("Lamp"), lamp);
    // LookAt itself stays switched on, but an inactive ancestor is enough to hide it from both
    // searches.
    s.find("Cars/test")->setActive(false);
    EXPECT_EQ(s.findWithTag("Aim"), nullptr);
    EXPECT_EQ(s.find("Cars/test/PoliceCar1/LookAt"), nullptr);
    EXPECT_EQ(s.find("Cars/nothing"), nullptr);
}

// destroy() only marks the object: until the next frame the handles are full and the child can be
// found. Then parent and child go together, the child's removed hook runs, and the handles to both
// objects and to the script turn empty.
TEST_F(Lifecycle, DestroyIsDeferredTakesTheChildrenAndEmptiesHandles) {
    Scene& s = load([](Scene& s) {
        SceneObject& p = s.create("Parent");
        p.add<Recorder>("parent");
        p.addChild("Child").add<Recorder>("child");
    });
    SceneObject* parent = s.find("Parent");
    Ref<SceneObject> parentRef(parent);
    Ref<SceneObject> childRef(parent->child("Child"));
    Ref<Recorder> childScript(parent->child("Child")->get<Recorder>());
    parent->destroy();
    EXPECT_TRUE(parentRef);
    EXPECT_NE(s.find("Parent/Child"), nullptr);
    frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childScript);
    EXPECT_EQ(s.find("Parent"), nullptr);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "child:removed"), g_calls.end());
    // A new object must not be reachable through the stale handle even if it reuses the slot.
    Ref<SceneObject> fresh(&s.create("Fresh"));
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(fresh);
}

TEST_F(Lifecycle, TimeScaleZeroStopsPhysicsButNotFrames) {
    Recorder* r = nullptr;
    load([&](Scene& s) { r = &s.create("R").add<Recorder>("r"); });
    frames(60);
    // Sixty frames of the default length make about one second, or 50 physics steps of 0.02 s; the
    // tolerance allows for a step that falls just over the edge.
    EXPECT_NEAR(r->physicsSteps, 50, 1);
    const int steps = r->physicsSteps;
    engine.time().setTimeScale(0);
    frames(60);
    EXPECT_EQ(r->physicsSteps, steps);
    // The paused frames still count, 60 before and 60 after, though each has a delta time of zero.
    EXPECT_EQ(r->frames, 120);
    EXPECT_EQ(engine.time().deltaTime(), 0.0f);
}

TEST_F(Lifecycle, ALongStallCountsAsATenthOfASecond) {
    Recorder* r = nullptr;
    load([&](Scene& s) { r = &s.create("R").add<Recorder>("r"); });
    frames(1, 3.0f);
    // Three seconds would be 150 steps of 0.02 s; cut to 0.1 s they are five, so a stall cannot
    // set off a long burst of physics.
    EXPECT_EQ(r->physicsSteps, 5);
}

TEST_F(Lifecycle, SceneLoadSwapsNameAndKeepsTimeScale) {
    engine.scenes().add("One", [](Scene& s) { s.create("X"); });
    engine.scenes().add("Two", [](Scene& s) { s.create("Y"); });
    engine.scenes().loadNow("One");
    engine.time().setTimeScale(0.5f);
    engine.scenes().loadAsync("Two");
    frames(1);
    // An asynchronous load leaves the old scene running for a while; only after kAsyncFrames more
    // frames must the new one have taken over.
    EXPECT_EQ(engine.scenes().runningName(), "One");
    frames(platform::SceneManager::kAsyncFrames);
    EXPECT_EQ(engine.scenes().runningName(), "Two");
    EXPECT_EQ(engine.time().timeScale(), 0.5f);
    // The index follows the order of the add() calls, so 0 is One. The change waits for the next
    // frame, which is why Two still runs right after the call.
    engine.scenes().load(0);
    EXPECT_EQ(engine.scenes().runningName(), "Two");
    frames(1);
    EXPECT_EQ(engine.scenes().runningName(), "One");
    EXPECT_EQ(engine.scenes().running()->buildIndex(), 0);
}

// While it is being taken down, builds more: a root of its own, a child under itself, and
// switches a neighbour off and on again.
class Rebuilder final : public Script {
public:
    std::string_view className() const override { return "Rebuilder"; }
    // A handle, not a pointer, because in an unload the neighbour may be gone before this script
    // is; rebuild() checks it before use.
    Ref<SceneObject> neighbour;
    bool onRemoval = true;  // else while deactivated

protected:
    void deactivated() override {
        if (!onRemoval) rebuild("deactivated");
    }
    void removed() override {
        if (onRemoval) rebuild("removed");
    }

private:
    // The hook's name goes into the names of what is built, so the test can tell by name which
    // root was made and whether the late child ever woke.
    void rebuild(const std::string& when) {
        SceneObject& root = scene().create("MadeWhen" + when);
        root.add<Recorder>("root-" + when);
        root.add<BoxCollider>().isTrigger = true;
        object().addChild("Late").add<Recorder>("late-" + when);
        if (SceneObject* n = neighbour.get()) {
            // Off and on again, so the neighbour must end up active although it was switched in
            // the middle of a removal.
            n->setActive(false);
            n->setActive(true);
        }
    }
};

// Runs four cases: the scene is unloaded or just the builder destroyed, and the building happens
// in removed or in deactivated.
TEST_F(Lifecycle, HooksThatBuildWhileTheirObjectIsTakenDownLeaveNothingBehind) {
    struct Case {
        bool unload;
        bool onRemoval;
    };
    constexpr Case kCases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << (c.unload ? "unload" : "destroy")
                                        << (c.onRemoval ? ", removed" : ", deactivated"));
        g_calls.clear();
        // The builder captures this copy by value, so it refers to nothing that belongs to the
        // loop.
        const bool onRemoval = c.onRemoval;
        load(
            [onRemoval](Scene& s) {
                SceneObject& n = s.create("Neighbour");
                n.add<Recorder>("neighbour");
                n.add<BoxCollider>();
                SceneObject& b = s.create("Builder");
                b.add<BoxCollider>();
                Rebuilder& r = b.add<Rebuilder>();
                r.neighbour = &n;
                r.onRemoval = onRemoval;
            },
            onRemoval ? "RebuildOnRemoval" : "RebuildOnDeactivation");
        Scene& s = *engine.scenes().running();
        // Lets the scene settle into normal running before the take-down begins.
        frames(2);
        const std::string when = c.onRemoval ? "removed" : "deactivated";
        if (c.unload) {
            engine.scenes().unloadAll();
            // The root made during the unload went with the scene, hooks and all.
            EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "root-" + when + ":removed"), g_calls.end());
        } else {
            s.find("Builder")->destroy();
            // The destruction happens in a later frame, and the root built during it still needs
            // its own start, so one frame might not be enough.
            frames(2);
            EXPECT_EQ(s.find("Builder"), nullptr);
            SceneObject* made = s.find("MadeWhen" + when);
            ASSERT_NE(made, nullptr);
            EXPECT_TRUE(made->get<Recorder>()->started());
            EXPECT_TRUE(s.find("Neighbour")->activeInHierarchy());
        }
        // Added to a tree on its way out: it never took part.
        EXPECT_EQ(std::find(g_calls.begin(), g_calls.end(), "late-" + when + ":wake"), g_calls.end());
    }
}

}  // namespace
