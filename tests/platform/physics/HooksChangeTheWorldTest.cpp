/*
 * Checks that a contact hook may change the world while contacts are being delivered, for each
 * combination of event, target and action. A case loads a car touching a wall and a beacon, lets
 * WorldChanger act once on its chosen contact with the wall, then moves the car away until its
 * contacts have ended. It next checks what was logged after the change, brings the car back and
 * expects just the pairs still in the world to begin again. The recorders share one log, and
 * Outcome carries what the changer did out to the test.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ContactLog.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace platform;
using physicstest::ContactLog;
using physicstest::ContactRecorder;

namespace {

enum class Event { Enter, Stay, Exit, Collision };
// The values index kTargetNames in the test, as those of Action index kActionNames, so a new one
// must keep the same order there.
enum class Target { Self, Body, Partner, Other };
enum class Action { Off, OffAndOn, Destroy, Create };

const char* name(Event e) {
    // In the order of Event, and spelled as ContactRecorder writes them, because the test builds
    // log lines from these words.
    constexpr const char* kNames[] = {"enter", "stay", "exit", "collision"};
    return kNames[static_cast<int>(e)];
}

// What the changer did, kept outside it since it may destroy itself.
struct Outcome {
    bool fired = false;
    std::size_t firedAt = 0;  // log size when it acted
    // A Ref tests false once its object is gone, which is how the test sees that a destroy took
    // effect.
    Ref<SceneObject> changed;
};

// On its first contact of one kind with the wall, changes the world once.
class WorldChanger final : public Script {
public:
    WorldChanger(ContactLog& log, Outcome& outcome, Event on, Target target, Action action)
        : log_(log), outcome_(outcome), on_(on), target_(target), action_(action) {}
    std::string_view className() const override { return "WorldChanger"; }

    // Both are filled in by the loader after the script is added, since the beacon does not exist
    // yet at that point.
    Ref<SceneObject> body;
    Ref<SceneObject> other;

protected:
    void triggerEnter(const Contact& c) override { maybe(Event::Enter, c); }
    void triggerStay(const Contact& c) override { maybe(Event::Stay, c); }
    void triggerExit(const Contact& c) override { maybe(Event::Exit, c); }
    void collisionEnter(const Contact& c) override { maybe(Event::Collision, c); }

private:
    void maybe(Event e, const Contact& c) {
        // The name check matters because the sensor also overlaps the beacon, whose contacts must
        // not set off the change.
        if (outcome_.fired || e != on_ || c.name() != "Wall") return;
        // Recorded before acting, so a hook called as a result of the change finds the changer
        // already spent.
        outcome_.fired = true;
        outcome_.firedAt = log_.lines.size();
        SceneObject* t = target_ == Target::Self      ? &object()
                         : target_ == Target::Body    ? body.get()
                         : target_ == Target::Partner ? c.object
                                                      : other.get();
        outcome_.changed = t;
        switch (action_) {
            case Action::Off: t->setActive(false); break;
            case Action::OffAndOn:
                t->setActive(false);
                t->setActive(true);
                break;
            case Action::Destroy: t->destroy(); break;
            // The new trigger gets its own recorder, so its lines in the log prove that it takes
            // part in contacts. As a 2 m cube centred on its parent, it overlaps the car or the
            // wall whichever target it hangs from.
            case Action::Create: {
                SceneObject& spawn = t->addChild("Spawn");
                spawn.add<BoxCollider>(glm::vec3(2.0f)).isTrigger = true;
                spawn.add<ContactRecorder>(log_);
                break;
            }
        }
    }

    ContactLog& log_;
    Outcome& outcome_;
    Event on_;
    Target target_;
    Action action_;
};

// A dynamic car whose solid shell leans on a wall and whose trigger sensor overlaps the wall and
// a static trigger beacon, so every kind of contact arrives in one step among others.
class HooksChangeTheWorld : public testsupport::EngineFixture {
protected:
    // The shell's face is at -0.95 + 0.5 = -0.45 and the wall's at -0.5, so they overlap by 0.05.
    // The sensor reaches x = 0.05, well into the wall, and the beacon spans -2 to 0, over both
    // sensor and shell.
    static constexpr glm::vec3 kAtWall{-0.95f, 0, 0};
    static constexpr glm::vec3 kFar{-30.0f, 0, 0};

    ContactLog log;
    Outcome outcome;
    Ref<SceneObject> car;

    Event on_ = Event::Enter;
    Target target_ = Target::Self;
    Action action_ = Action::Off;

    void build(Event on, Target target, Action action) {
        log.lines.clear();
        // A fired flag left from the previous case would stop the new changer from ever acting.
        outcome = {};
        on_ = on;
        target_ = target;
        action_ = action;
        // Registered once and loaded afresh for each case, so it reads the case from here.
        load(
            [this](Scene& s) {
                const Event on = on_;
                SceneObject& c = s.create("Car");
                c.transform().setPosition(kAtWall);
                c.add<RigidBody>();
                c.add<ContactRecorder>(log);
                SceneObject& sensor = c.addChild("Sensor");
                sensor.add<BoxCollider>(glm::vec3(2.0f)).isTrigger = true;
                SceneObject& shell = c.addChild("Shell");
                shell.add<BoxCollider>(glm::vec3(1.0f));
                // The shell is the solid part and gets the collision with the wall, while the
                // trigger hooks for the wall come to the sensor. The changer must sit on the part
                // that hears the chosen event.
                SceneObject& self = on == Event::Collision ? shell : sensor;
                // First in line on its object, so the recorder after it shows what it still hears.
                WorldChanger& changer = self.add<WorldChanger>(log, outcome, on, target_, action_);
                sensor.add<ContactRecorder>(log);
                shell.add<ContactRecorder>(log);
                SceneObject& wall = s.create("Wall");
                wall.add<BoxCollider>(glm::vec3(1.0f, 2.0f, 2.0f));
                wall.add<ContactRecorder>(log);
                SceneObject& beacon = s.create("Beacon");
                beacon.transform().setPosition(glm::vec3(-1, 0, 0));
                beacon.add<BoxCollider>(glm::vec3(2.0f)).isTrigger = true;
                beacon.add<ContactRecorder>(log);
                changer.body = &c;
                changer.other = &beacon;
                car = &c;
            },
            "HooksChangeTheWorld");
        // Nothing holds the car up, so gravity would pull it away from the wall.
        engine.scenes().running()->system<PhysicsWorld>().setGravity(glm::vec3(0.0f));
    }
    void moveCar(glm::vec3 to) {
        // After some cases the car is destroyed or switched off; it is then left alone, and the
        // test expects no pair to begin.
        if (SceneObject* c = car.get(); c && c->activeInHierarchy()) {
            c->transform().setPosition(to);
            // A transform write keeps a body's velocity, so any speed gained from being pushed out
            // of the wall would carry the car on from its new place.
            c->get<RigidBody>()->setVelocity(glm::vec3(0.0f));
        }
    }
    void steps(int n) { frames(n, Time::kFixedStep); }
};

// Names of the objects in a subtree, which the case took out of the world.
std::set<std::string> subtree(Target t, Event on) {
    switch (t) {
        // Must match the choice of part in build, where the changer is put on the shell for
        // collisions and on the sensor otherwise.
        case Target::Self: return {on == Event::Collision ? "Shell" : "Sensor"};
        case Target::Body: return {"Car", "Sensor", "Shell"};
        case Target::Partner: return {"Wall"};
        case Target::Other: return {"Beacon"};
    }
    return {};
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> w;
    for (std::size_t at = 0; at <= line.size();) {
        // The min turns "not found" into the end of the line, so the last word is cut like the
        // others. "Car enter Wall" has spaces at 3 and 9; the third search stops at 14, and at =
        // 15 ends the loop.
        const std::size_t space = std::min(line.find(' ', at), line.size());
        w.push_back(line.substr(at, space - at));
        at = space + 1;
    }
    return w;
}

TEST_F(HooksChangeTheWorld, AnyHookMaySwitchOffReshowDestroyOrCreateAnything) {
    constexpr Event kEvents[] = {Event::Enter, Event::Stay, Event::Exit, Event::Collision};
    constexpr Target kTargets[] = {Target::Self, Target::Body, Target::Partner, Target::Other};
    constexpr Action kActions[] = {Action::Off, Action::OffAndOn, Action::Destroy, Action::Create};
    constexpr const char* kTargetNames[] = {"self", "own body", "partner", "other"};
    constexpr const char* kActionNames[] = {"off", "off and on", "destroy", "create"};
    // Each pair the scene makes, as its first side's recorder reports it when it begins.
    struct Pair {
        const char* speaker;
        const char* what;
        const char* subject;
    };
    constexpr Pair kPairs[] = {{"Sensor", "enter", "Wall"},
                               {"Sensor", "enter", "Beacon"},
                               {"Beacon", "enter", "Shell"},
                               {"Shell", "collision", "Wall"}};

    for (Event on : kEvents)
        for (Target target : kTargets)
            for (Action action : kActions) {
                SCOPED_TRACE(testing::Message() << "on " << name(on) << ", " << kTargetNames[static_cast<int>(target)]
                                                << ", " << kActionNames[static_cast<int>(action)]);
                build(on, target, action);
                // The car leaves right after these steps, so both the enter and a stay have to
                // arrive within them.
                steps(2);
                moveCar(kFar);
                // Long enough apart for the shell's contact with the wall to end.
                steps(PhysicsWorld::kApartSteps);
                // An exit case fires only now, after the car has left. Without a change the checks
                // below would mean nothing, so the test stops here.
                ASSERT_TRUE(outcome.fired);
                // Off and on, and create, leave everything in the world, so nothing is expected to
                // be missing.
                const std::set<std::string> gone =
                    action == Action::Off || action == Action::Destroy ? subtree(target, on) : std::set<std::string>{};
                const std::size_t firedAt = outcome.firedAt;
                if (action == Action::Off) {
                    // Switched off mid-delivery: it hears nothing more, not even through its body.
                    EXPECT_FALSE(outcome.changed->activeSelf());
                    for (std::size_t i = firedAt; i < log.lines.size(); ++i) {
                        const std::vector<std::string> w = words(log.lines[i]);
                        EXPECT_FALSE(gone.count(w[0])) << log.lines[i];
                        // Others may still be told that they lost the object, but no enter, stay
                        // or collision may name it.
                        if (gone.contains(w[2])) {
                            EXPECT_EQ(w[1], "exit") << log.lines[i];
                        }
                        // The car's own recorder hears its parts' contacts too. With the part
                        // switched off by the changer, the same event must not go on to the car.
                        if (target == Target::Self) {
                            EXPECT_NE(log.lines[i], std::string("Car ") + name(on) + " Wall");
                        }
                    }
                }
                if (action == Action::Destroy) {
                    // Only this is checked for destroy, as the object lives until the end of the
                    // frame and may still hear contacts until then.
                    EXPECT_FALSE(outcome.changed) << "gone at the end of its frame";
                }

                // The world is whole afterwards: bring the car back and every pair left begins again.
                const std::size_t probe = log.lines.size();
                moveCar(kAtWall);
                steps(2);
                // Only lines from the return count, since the same pairs were also logged when the
                // scene began.
                const std::vector<std::string> after(log.lines.begin() + static_cast<long>(probe), log.lines.end());
                const auto heard = [&](const std::string& line) {
                    return std::find(after.begin(), after.end(), line) != after.end();
                };
                const bool carHere = !gone.contains("Car");
                for (const Pair& p : kPairs) {
                    // The car is one side of each pair, so none begins without it. With the beacon
                    // switched off, for example, just the sensor's enter and the shell's collision
                    // with the wall remain.
                    const bool live = carHere && !gone.contains(p.speaker) && !gone.contains(p.subject);
                    const std::string line = std::string(p.speaker) + " " + p.what + " " + p.subject;
                    // Compares both ways: a pair with a missing side must stay silent, just as a
                    // live one must be heard.
                    EXPECT_EQ(heard(line), live) << line;
                }
                if (action == Action::Create) {
                    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const std::string& l) {
                        return l.rfind("Spawn enter ", 0) == 0;
                    })) << "the created trigger joined the world";
                }
            }
}

}  // namespace
