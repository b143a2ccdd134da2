#pragma once
#include <array>
#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace police {

// A suspect car: drives its own loop of waypoints with its wheels spinning, flees at its flee
// speed once the player's car enters its trigger volume, and is busted by the ram that brings
// its hit points to exactly 0. The bust plays in slow motion through its own camera, then it
// drives on with still wheels.
class SucluCar final : public platform::Script {
public:
    std::string_view className() const override { return "SucluCar"; }
    void reflect(platform::Reflection& r) override;

    static constexpr float kWheelTurnRate = 250;  // degrees a second, whatever the speed
    static constexpr double kBustedSeconds = 2;   // of game time
    static constexpr float kBustedTimeScale = 0.5f;

    std::vector<platform::Ref<platform::SceneObject>> waypoints;  // the loop, in driving order
    float maxSpeed = 20;                                          // units a second
    float speed = 0;
    float DonusHizi = 3;                                        // turning rate factor
    std::array<platform::Ref<platform::SceneObject>, 4> teker;  // teker1 .. teker4, the wheels
    float maxKacOlsun = 0;                                      // top speed while fleeing
    float hizArtisKacOlsun = 0;                                 // acceleration while fleeing
    float arabaHP = 1;                                          // rams still needed; only a whole number ever reaches 0
    platform::Ref<platform::SceneObject> arrow;
    platform::Ref<platform::ParticleSystem> smoke;
    platform::Ref<platform::SceneObject> cam1;      // holds the car views
    platform::Ref<platform::SceneObject> cam2;      // the busted view
    platform::Ref<platform::SceneObject> canvasUI;  // the driving interface
    platform::Ref<platform::SceneObject> busted;    // the overlay

    // Build time: the waypoint it heads for first.
    void startAt(int waypoint) { current = waypoint; }

protected:
    void frame() override;
    void triggerEnter(const platform::Contact& contact) override;
    void collisionEnter(const platform::Contact& contact) override;

private:
    platform::Sequence bust();

    int current = 0;
    float hizArtis = 2;  // units a second per second
    float WPradius = 3;
    bool tekerYeni = false;  // wheels stopped, once busted
};

}  // namespace police
