#include "app/console/AutopilotCommands.h"

#include <cstdio>
#include <vector>

#include "app/console/Autopilot.h"
#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleRegistry.h"
#include "core/SceneNames.h"
#include "levels/RunClock.h"
#include "levels/RunTimeFormat.h"
#include "platform/carkit/CarController.h"
#include "platform/carkit/DesktopControls.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace app {
namespace {

using platform::carkit::CarInput;

constexpr int kFramesPerSecond = 60;
constexpr int kStepsPerSecond = 50;
constexpr int kFrozenSeconds = 3;
constexpr int kStuckSeconds = 40;  // longer than a queue at a red light
constexpr float kStuckMetres = 1;

levels::RunClock& timedClock(ConsoleContext& c) {
    levels::RunClock* clock = levels::RunClock::find(c.scene());
    if (!clock || !clock->level()) throw ConsoleError("autopilot: no timed level runs in '" + c.scene().name() + "'");
    return *clock;
}

AutopilotRoute routeOf(const levels::RunClock& clock) {
    std::optional<AutopilotRoute> route = autopilotRoute(*clock.level());
    if (!route) throw ConsoleError("autopilot: no route along the streets for " + clock.levelId());
    return *route;
}

void hold(platform::Scene& scene, const CarInput& in) {
    platform::carkit::DesktopControls::set(scene, &CarInput::throttle, in.throttle);
    platform::carkit::DesktopControls::set(scene, &CarInput::brake, in.brake);
    platform::carkit::DesktopControls::set(scene, &CarInput::steer, in.steer);
    platform::carkit::DesktopControls::set(scene, &CarInput::handbrake, in.handbrake);
}

AutopilotView look(const platform::carkit::CarController& car, std::vector<glm::vec3>& others) {
    const platform::Transform& t = car.object().transform();
    glm::vec3 forward = t.rotation() * glm::vec3(0, 0, 1);
    forward.y = 0;
    forward = glm::normalize(forward);
    const auto* body = car.object().get<platform::RigidBody>();
    others.clear();
    for (const platform::SceneObject* o : car.object().scene().findAllWithTag(core::names::kTagBotCar))
        others.push_back(o->transform().position());
    return {t.position(), forward, body ? glm::dot(body->velocity(), forward) : 0.0f, car.gear(), others};
}

// autopilot SECONDS: drives until the level finishes and prints its time, m:ss.cc; an error when
// it has not finished within SECONDS of unscaled time, or gives up sooner on a car that is stuck
// or a game that stands still. autopilot route: prints the length of the
// route it drives, in metres.
void autopilot(ConsoleContext& c, const ConsoleArgs& a) {
    a.requireCount(1);
    levels::RunClock& clock = timedClock(c);
    AutopilotRoute route = routeOf(clock);
    if (a[0] == "route") {
        char metres[32];
        std::snprintf(metres, sizeof metres, "%.0f", route.length());
        c.print(metres);
        return;
    }
    if (!clock.car) throw ConsoleError("autopilot: the run clock has no car");
    Autopilot pilot(std::move(route));
    platform::Scene& scene = c.scene();
    const long frames = static_cast<long>(a.number(0) * kFramesPerSecond);
    std::vector<glm::vec3> others;
    // Where the car was when last checked, and the step that was: a car that has stood still for
    // kStuckSeconds of game time (against a wall, behind a car that waits for it) or a game that
    // has stood still for kFrozenSeconds (a crash menu) will not finish.
    glm::vec3 lastPlace = clock.car->object().transform().position();
    int lastStep = clock.steps();
    long lastStepFrame = 0;
    const char* gaveUp = nullptr;
    for (long f = 0; f < frames && !clock.finished() && !gaveUp; ++f) {
        hold(scene, pilot.drive(look(*clock.car, others)));
        if (!c.runFrames(1)) break;
        if (clock.steps() != lastStep) lastStepFrame = f;
        if (f - lastStepFrame > kFrozenSeconds * kFramesPerSecond) gaveUp = "the game stands still";
        if (clock.steps() - lastStep >= kStuckSeconds * kStepsPerSecond) {
            const glm::vec3 place = clock.car->object().transform().position();
            if (glm::distance(place, lastPlace) < kStuckMetres) gaveUp = "the car is stuck";
            lastPlace = place;
            lastStep = clock.steps();
        }
    }
    hold(scene, CarInput{});
    if (!clock.finished()) {
        const glm::vec3 at = clock.car->object().transform().position();
        char where[64];
        std::snprintf(where, sizeof where, " at %.0f %.0f", at.x, at.z);
        const std::string why = gaveUp ? gaveUp : "not finished after " + std::string(a[0]) + " s, the car";
        throw ConsoleError("autopilot: " + clock.levelId() + ": " + why + where);
    }
    c.print(levels::formatRunTime(clock.hundredths()));
}

}  // namespace

void registerAutopilotCommands(ConsoleRegistry& r) { r.addCommand("autopilot", "autopilot SECONDS|route", autopilot); }

}  // namespace app
