#pragma once
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "app/GameKeys.h"
#include "app/console/Console.h"
#include "app/window/DriverControls.h"
#include "platform/carkit/CarController.h"
#include "platform/carkit/CarControls.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "scenes/Scenes.h"

namespace testsupport {

// What the player's car does under the default keys, as the README's handling table lists it.
struct HandlingTable {
    float lockSeconds;     // a steering key held at rest, to full lock
    float centreSeconds;   // the key let go at full lock, to straight ahead
    float lockShareAt100;  // the lock the key reaches at 100 km/h, of the lock at rest
    float zeroTo100Seconds;
    float brakeSeconds;  // 100 km/h to a stop on the brake key
    float brakeMetres;
    float coastSeconds;         // 80 to 50 km/h with no key held
    float turningCircleMetres;  // the diameter the car's centre drives at 30 km/h on full lock
};

// The player's car in free drive, driven through the console's `key` as a player's keys would,
// on open ground west of the city (the same endless ground plane), so nothing is in the way.
// Every step is one headless frame of 1/60 s. Console errors throw.
class HandlingRun {
public:
    static constexpr float kFrame = app::Console::kHeadlessFrame;
    static constexpr const char* kCar = "Cars/test/PoliceCar1";

    explicit HandlingRun(platform::Engine& engine) : engine_(engine) {
        scenes::registerAll(engine.scenes());
        keys_.registerCommand(console_.registry());
        for (const char* line : {"prefs clear", "prefs set KontrollerFirst int 1", "prefs set StartGO int 1",
                                 "prefs set RateUs int 5", "load OyunYedek"})
            run(line);
    }

    void run(const std::string& line) {
        const app::Console::Reply r = console_.run(line);
        if (!r.ok()) throw std::runtime_error(line + ": " + r.error);
    }
    void frames(int n) { run("frames " + std::to_string(n)); }
    void hold(const char* key) { run(std::string("key ") + key + " down"); }
    void letGo(const char* key) { run(std::string("key ") + key + " up"); }

    platform::carkit::CarController& car() {
        return *engine_.scenes().running()->findAny(kCar)->get<platform::carkit::CarController>();
    }
    glm::vec3 position() { return car().transform().position(); }

    // The car standing on open ground facing +z, every key let go, settled on its springs.
    void standOnOpenGround() {
        for (const char* key : {"Up", "Down", "Left", "Right"}) letGo(key);
        run("place " + std::string(kCar) + " -1500 0.01 0 0");
        frames(60);
    }

    // Frames until `done` holds, at most `limit` seconds; returns the seconds taken.
    template <class Done>
    float secondsUntil(Done done, float limit) {
        int n = 0;
        while (!done() && n * kFrame < limit) {
            frames(1);
            ++n;
        }
        return static_cast<float>(n) * kFrame;
    }
    float steer() { return car().steerAngle(); }
    float restLock() { return car().maxSteerAngle; }

    float secondsToFullLock() {
        hold("Right");
        const float t = secondsUntil([&] { return steer() >= 0.99f * restLock(); }, 3);
        frames(30);
        return t;
    }
    // From full lock.
    float secondsToCentre() {
        letGo("Right");
        return secondsUntil([&] { return std::abs(steer()) <= 0.01f * restLock(); }, 3);
    }
    float secondsToSpeed(float kmh) {
        hold("Up");
        return secondsUntil([&] { return car().speed() >= kmh; }, 60);
    }
    // At 100 km/h or a little over, throttle held, a steering key held for as long as any ramp
    // takes: the lock reached, of the lock at rest.
    float lockShareAt100() {
        secondsToSpeed(102);
        hold("Right");
        frames(30);
        const float share = steer() / restLock();
        letGo("Right");
        return share;
    }

    HandlingTable table() {
        HandlingTable t{};
        standOnOpenGround();
        t.lockSeconds = secondsToFullLock();
        t.centreSeconds = secondsToCentre();
        standOnOpenGround();
        t.zeroTo100Seconds = secondsToSpeed(100);
        letGo("Up");
        const glm::vec3 from = position();
        hold("Down");
        t.brakeSeconds = secondsUntil([&] { return car().speed() < 0.5f; }, 20);
        t.brakeMetres = glm::distance(from, position());
        letGo("Down");
        standOnOpenGround();
        t.lockShareAt100 = lockShareAt100();
        standOnOpenGround();
        secondsToSpeed(80);
        letGo("Up");
        t.coastSeconds = secondsUntil([&] { return car().speed() <= 50; }, 60);
        standOnOpenGround();
        t.turningCircleMetres = turningCircleAt(30);
        return t;
    }

    // Full lock on the key at `kmh`, the throttle key held only while slower: the width of the
    // circle the car's centre drives once it has settled into it.
    float turningCircleAt(float kmh) {
        secondsToSpeed(kmh);
        hold("Right");
        const auto drive = [&](int n) {
            for (int i = 0; i < n; ++i) {
                if (car().speed() < kmh) hold("Up");
                else letGo("Up");
                frames(1);
            }
        };
        drive(180);
        glm::vec3 lo = position(), hi = position();
        for (int i = 0; i < 600; ++i) {
            drive(1);
            lo = glm::min(lo, position());
            hi = glm::max(hi, position());
        }
        for (const char* key : {"Up", "Right"}) letGo(key);
        return ((hi.x - lo.x) + (hi.z - lo.z)) / 2;
    }

private:
    platform::Engine& engine_;
    app::Console console_{engine_};
    app::DriverControls driver_{false};
    app::GameKeys keys_{engine_, driver_};
};

}  // namespace testsupport
