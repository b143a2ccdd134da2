#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "police/SucluCar.h"
#include "support/EngineFixture.h"

namespace {

using platform::SceneObject;

constexpr glm::vec3 kAway{0, 0.5f, 40};

// A suspect standing at the origin with its flee zone, a wheel, the views it swaps, and one
// other car (tagged as the test says) that is put in and out of contact by hand.
class SucluCarTest : public testsupport::EngineFixture {
protected:
    police::SucluCar* suspect = nullptr;
    SceneObject* other = nullptr;
    SceneObject* wheel = nullptr;

    void build(const std::string& otherTag, float hp) {
        load(
            [&](platform::Scene& s) {
                SceneObject& car = s.create("Suspect");
                car.add<platform::RigidBody>().setKinematic(true);
                car.add<platform::BoxCollider>(glm::vec3(2, 1, 4)).center = {0, 0.5f, 0};
                auto& zone = car.addChild("Zone").add<platform::BoxCollider>(glm::vec3(20, 4, 20));
                zone.isTrigger = true;
                auto& sc = car.add<police::SucluCar>();
                sc.arabaHP = hp;
                sc.maxKacOlsun = 30;
                sc.hizArtisKacOlsun = 6;
                sc.teker[0] = car.addChild("Teker1");
                sc.smoke = car.addChild("Smoke").add<platform::ParticleSystem>();
                sc.smoke->playOnAwake = false;
                for (auto [field, name] : {std::pair{&sc.arrow, "Arrow"}, {&sc.cam1, "Cam1"}, {&sc.canvasUI, "Canvas"}})
                    *field = s.create(name);
                for (auto [field, name] : {std::pair{&sc.cam2, "Cam2"}, {&sc.busted, "Busted"}}) {
                    *field = s.create(name);
                    (*field)->setActive(false);
                }
                SceneObject& o = s.create("Other");
                o.setTag(otherTag);
                o.add<platform::RigidBody>();  // a moving body, as the player's car is
                o.add<platform::BoxCollider>(glm::vec3(2, 1, 4));
                o.transform().setPosition(kAway);
            },
            otherTag + std::to_string(hp));
        platform::Scene& s = *engine.scenes().running();
        suspect = s.findAny("Suspect")->get<police::SucluCar>();
        other = s.findAny("Other");
        wheel = s.findAny("Suspect/Teker1");
        frames(1);
    }
    // Into the flee zone, then into contact, then far away again.
    void ram() {
        other->transform().setPosition({0, 0.5f, 8});
        frames(2);
        other->transform().setPosition({0, 0.5f, 2.5f});
        frames(2);
        other->transform().setPosition(kAway);
        frames(2);
    }
    bool bustedView() {
        platform::Scene& s = *engine.scenes().running();
        return !s.findAny("Cam1")->activeSelf() && s.findAny("Cam2")->activeSelf() &&
               !s.findAny("Canvas")->activeSelf() && s.findAny("Busted")->activeSelf();
    }
    bool normalView() {
        platform::Scene& s = *engine.scenes().running();
        return s.findAny("Cam1")->activeSelf() && !s.findAny("Cam2")->activeSelf() &&
               s.findAny("Canvas")->activeSelf() && !s.findAny("Busted")->activeSelf();
    }
    float timeScale() { return engine.time().timeScale(); }
    // A private field, as the console reads it.
    template <class T = float>
    T field(const char* name) {
        // Kept in a local: a loop over a temporary's fields() reads them after it is gone.
        const platform::Reflection table = platform::Reflection::of(*suspect);
        for (const auto& f : table.fields())
            if (f.name == name) return *static_cast<T*>(f.value);
        return T(-1);
    }
};

TEST_F(SucluCarTest, ThePlayerNearbyMakesItFleeForGood) {
    build("Player", 1);
    EXPECT_FLOAT_EQ(suspect->maxSpeed, 20);
    other->transform().setPosition({0, 0.5f, 8});
    frames(2);
    EXPECT_FLOAT_EQ(suspect->maxSpeed, 30);
    EXPECT_FLOAT_EQ(field("hizArtis"), 6);
    other->transform().setPosition(kAway);
    frames(2);
    EXPECT_FLOAT_EQ(suspect->maxSpeed, 30);
}

TEST_F(SucluCarTest, TheRamThatBringsHitPointsToExactlyZeroBusts) {
    struct Case {
        float hp;
        int bustingRam;
    };  // 0: never
    const Case cases[] = {{1, 1}, {3, 3}, {1.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        engine.time().setTimeScale(1);
        build("Player", c.hp);
        for (int r = 1; r <= 4; ++r) {
            ram();
            EXPECT_FLOAT_EQ(suspect->arabaHP, c.hp - static_cast<float>(r));
            EXPECT_EQ(bustedView(), r == c.bustingRam) << "ram " << r;
            if (r == c.bustingRam) {
                EXPECT_FLOAT_EQ(timeScale(), 0.5f);
                frames(300);  // let the sequence end; the later rams start nothing
                EXPECT_TRUE(normalView());
            }
        }
    }
}

TEST_F(SucluCarTest, TheWalkingPlayerNeitherRamsNorScaresIt) {
    build("Oyuncu", 1);
    ram();
    EXPECT_FLOAT_EQ(suspect->arabaHP, 1);
    EXPECT_FLOAT_EQ(suspect->maxSpeed, 20);
    EXPECT_TRUE(normalView());
}

// Two seconds of game time at half speed is 240 frames of 1/60 s; a pause holds the wait.
TEST_F(SucluCarTest, TheBustLastsTwoSecondsOfGameTimeAndAPauseHoldsIt) {
    build("Player", 1);
    other->transform().setPosition({0, 0.5f, 2.5f});
    frames(2);
    ASSERT_TRUE(bustedView());
    EXPECT_TRUE(suspect->smoke->isPlaying());
    EXPECT_FALSE(engine.scenes().running()->findAny("Arrow")->activeSelf());
    frames(100);
    engine.time().setTimeScale(0);
    frames(500);
    EXPECT_TRUE(bustedView());
    engine.time().setTimeScale(0.5f);
    frames(136);
    EXPECT_TRUE(bustedView());
    frames(4);
    EXPECT_TRUE(normalView());
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_FALSE(engine.scenes().running()->findAny("Arrow")->activeSelf());
}

// Two busts a second apart share the car views, interface and overlay: the first one's end brings
// them back with time scale 1; the second one's camera, drawn above the car views, stays on until
// its own end.
TEST_F(SucluCarTest, OverlappingBustsEachEndTheirOwnCamera) {
    build("Player", 1);
    platform::Scene& s = *engine.scenes().running();
    SceneObject& second = s.create("Second");
    second.transform().setPosition({30, 0, 0});
    second.add<platform::RigidBody>().setKinematic(true);
    second.add<platform::BoxCollider>(glm::vec3(2, 1, 4)).center = {0, 0.5f, 0};
    auto& other = second.add<police::SucluCar>();
    other.cam1 = suspect->cam1;
    other.canvasUI = suspect->canvasUI;
    other.busted = suspect->busted;
    other.cam2 = s.create("Cam2b");
    other.cam2->setActive(false);
    frames(1);

    this->other->transform().setPosition({0, 0.5f, 2.5f});
    frames(2);
    ASSERT_TRUE(bustedView());
    frames(120);  // one second of game time
    this->other->transform().setPosition({30, 0.5f, 2.5f});
    frames(2);
    ASSERT_TRUE(other.cam2->activeSelf());
    frames(120);  // the first bust's end
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_TRUE(s.findAny("Cam1")->activeSelf());
    EXPECT_FALSE(s.findAny("Cam2")->activeSelf());
    EXPECT_FALSE(s.findAny("Busted")->activeSelf());
    EXPECT_TRUE(other.cam2->activeSelf());
    frames(60);  // the rest of the second, at full speed now
    EXPECT_FALSE(other.cam2->activeSelf());
    EXPECT_TRUE(normalView());
}

// The suspect's own values on the shared law: a waypoint counts as reached inside 3 units (where a
// traffic car needs 1.5), and the speed grows by 2 a second up to the top, never braking.
TEST_F(SucluCarTest, ReachesWaypointsWithinThreeUnitsAndSpeedsUpByTwo) {
    struct Case {
        float z;
        int currentAfter;
    };
    const Case cases[] = {{7.1f, 1}, {6.9f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        build("Player", 1);
        platform::Scene& s = *engine.scenes().running();
        for (float z : {10.0f, 40.0f}) {
            SceneObject& wp = s.create("WP");
            wp.transform().setPosition({0, 0, z});
            suspect->waypoints.emplace_back(wp);
        }
        suspect->transform().setPosition({0, 0, c.z});
        frames(1, 0);  // dt 0: nothing moves, only the arrival is checked
        EXPECT_EQ(field<int>("current"), c.currentAfter);
    }
    frames(60, 1.0f / 60);
    EXPECT_NEAR(suspect->speed, 2, 0.05);
}

TEST_F(SucluCarTest, WheelsTurnAt250DegreesASecondUntilBusted) {
    build("Player", 1);
    suspect->maxSpeed = 0;  // standing still, the wheels turn all the same
    const glm::quat before = wheel->transform().localRotation();
    frames(6, 0.02f);  // 0.12 s: 30 degrees
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * wheel->transform().localRotation()));
    EXPECT_NEAR(turned, 30, 0.01);
    other->transform().setPosition({0, 0.5f, 2.5f});
    frames(2);
    const glm::quat stopped = wheel->transform().localRotation();
    frames(10);
    EXPECT_EQ(wheel->transform().localRotation(), stopped);
}

}  // namespace
