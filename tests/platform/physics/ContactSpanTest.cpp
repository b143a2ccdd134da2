// How long a contact of two solids lasts: from the step they first touch until they have been
// apart for PhysicsWorld::kApartSteps steps in a row, so a scrape is one collision.
#include <string>
#include <vector>

#include "ContactLog.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxesCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace platform;
using physicstest::ContactLog;
using physicstest::ContactRecorder;

namespace {

// Puts its object at the plan's x, one per physics step, at rest, then keeps it at the last one.
class Placer final : public Script {
public:
    explicit Placer(std::vector<float> xs) : xs_(std::move(xs)) {}
    std::string_view className() const override { return "Placer"; }

protected:
    void physicsStep() override {
        glm::vec3 at = transform().position();
        at.x = xs_[std::min(step_++, xs_.size() - 1)];
        transform().setPosition(at);
        object().get<RigidBody>()->setVelocity(glm::vec3(0.0f));
    }

private:
    std::vector<float> xs_;
    std::size_t step_ = 0;
};

// On the wall: destroys CarA when it touches, and switches CarB off the first time it does.
class Wrecker final : public Script {
public:
    std::string_view className() const override { return "Wrecker"; }

protected:
    void collisionEnter(const Contact& c) override {
        if (c.name() == "CarA") c.object->destroy();
        if (c.name() == "CarB" && !switchedOff_) {
            switchedOff_ = true;
            c.object->setActive(false);
        }
    }

private:
    bool switchedOff_ = false;
};

constexpr float kTouching = 1.02f;  // a unit cube this far along x is a little into the wall, whose face is at 1.5
constexpr float kApart = 5.0f;

class ContactSpan : public testsupport::EngineFixture {
protected:
    ContactLog log;
    std::vector<float> plan_;
    bool oneCollider_ = true;

    // A unit-cube car placed step by step beside a wall whose face is at x = 1.5.
    void build(std::vector<float> plan) {
        plan_ = std::move(plan);
        // Registered once and loaded afresh for each case, so it reads the case from here.
        load(
            [this](Scene& s) {
                SceneObject& wall = s.create("Wall");
                wall.transform().setPosition({2, 0, 0});
                wall.add<BoxCollider>(glm::vec3(1, 4, 40));
                SceneObject& car = s.create("Car");
                car.add<BoxCollider>(glm::vec3(1.0f));
                car.add<RigidBody>();
                car.add<ContactRecorder>(log);
                car.add<Placer>(plan_);
            },
            "CarBesideAWall");
        engine.scenes().running()->system<PhysicsWorld>().setGravity(glm::vec3(0.0f));
    }
    void steps(int n) { frames(n, Time::kFixedStep); }
};

std::vector<float> touchPartTouch(int apartSteps) {
    std::vector<float> plan(4, kTouching);
    plan.insert(plan.end(), static_cast<std::size_t>(apartSteps), kApart);
    plan.insert(plan.end(), 4, kTouching);
    return plan;
}

TEST_F(ContactSpan, PartingForFewerThanTheApartStepsKeepsTheContact) {
    struct Case {
        int apartSteps;
        int collisions;
    };
    constexpr Case kCases[] = {
        {0, 1}, {1, 1}, {PhysicsWorld::kApartSteps - 1, 1}, {PhysicsWorld::kApartSteps, 2}, {20, 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "apart for " << c.apartSteps << " steps");
        log.lines.clear();
        build(touchPartTouch(c.apartSteps));
        steps(static_cast<int>(touchPartTouch(c.apartSteps).size()) + 2);
        EXPECT_EQ(log.count("Car collision Wall"), c.collisions);
    }
}

// A run of pieces is one collider: sliding from one to the next is the same contact, while two
// walls side by side are two.
TEST_F(ContactSpan, SlidingAlongARunOfPiecesIsOneContact) {
    for (const bool oneCollider : {true, false}) {
        SCOPED_TRACE(oneCollider ? "one collider of pieces" : "a collider per piece");
        log.lines.clear();
        oneCollider_ = oneCollider;
        load(
            [this](Scene& s) {
                const std::vector<ColliderShape::BoxPiece> pieces = {
                    {{1, 2, 4}, {0, 0, 2}}, {{1, 2, 4}, {0, 0, 6}}, {{1, 2, 4}, {0, 0, 10}}};
                SceneObject& wall = s.create("Wall");
                wall.transform().setPosition({1.5f, 0, 0});
                if (oneCollider_) {
                    wall.add<BoxesCollider>(pieces);
                } else {
                    for (const ColliderShape::BoxPiece& p : pieces)
                        wall.addChild("Piece").add<BoxCollider>(p.size).center = p.center;
                }
                SceneObject& c = s.create("Car");
                c.transform().setPosition({0, 0, -1});
                c.add<BoxCollider>(glm::vec3(1.0f));
                c.add<ContactRecorder>(log);
                c.add<RigidBody>();
            },
            "RunOfPieces");
        engine.scenes().running()->system<PhysicsWorld>().setGravity(glm::vec3(0.0f));
        RigidBody& car = *engine.scenes().running()->findAny("Car")->get<RigidBody>();
        // Pressed against the face and sliding along it.
        for (int i = 0; i < 150; ++i) {
            car.setVelocity({0.5f, 0, 5});
            steps(1);
        }
        EXPECT_GT(car.transform().position().z, 12.0f) << "slid past every piece";
        EXPECT_LT(car.transform().position().x, 1.0f) << "never passed into the wall";
        EXPECT_EQ(log.count("Car collision Wall"), oneCollider ? 1 : 0);
        EXPECT_EQ(log.count("Car collision Piece"), oneCollider ? 0 : 3);
    }
}

// Contacts that a hook ends during delivery end for good: a destroyed body's and a switched-off
// body's contacts go with them, and a body back on and touching collides afresh at once.
TEST_F(ContactSpan, AHookThatDestroysOrSwitchesOffABodyLeavesNoLingeringContact) {
    SceneObject* carB = nullptr;
    load([&](Scene& s) {
        SceneObject& wall = s.create("Wall");
        wall.transform().setPosition({2, 0, 0});
        wall.add<BoxCollider>(glm::vec3(1, 4, 40));
        wall.add<ContactRecorder>(log);
        wall.add<Wrecker>();
        for (const char* name : {"CarA", "CarB"}) {
            SceneObject& car = s.create(name);
            car.add<BoxCollider>(glm::vec3(1.0f));
            car.add<RigidBody>();
            car.add<Placer>(std::vector<float>{kTouching});
            car.add<ContactRecorder>(log);
            carB = &car;
        }
        carB->transform().setPosition({0, 0, 5});
    });
    engine.scenes().running()->system<PhysicsWorld>().setGravity(glm::vec3(0.0f));
    steps(3);
    EXPECT_EQ(log.count("Wall collision CarA"), 1);
    EXPECT_EQ(log.count("Wall collision CarB"), 1);
    EXPECT_EQ(engine.scenes().running()->findAny("CarA"), nullptr) << "gone at the end of its frame";
    EXPECT_FALSE(carB->activeSelf());
    // Back within fewer steps than a contact lingers: still a new collision.
    carB->setActive(true);
    steps(1);
    EXPECT_EQ(log.count("Wall collision CarB"), 2);
    EXPECT_EQ(log.count("CarB collision Wall"), 1) << "switched off before its own side heard the first";
    EXPECT_EQ(log.count("CarA collision Wall"), 1) << "destroyed at the end of the frame, so it heard its side";
    EXPECT_EQ(log.count("Wall collision CarA"), 1);
}

}  // namespace
