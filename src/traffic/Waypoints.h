#pragma once
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace traffic {

// A traffic car's driver: drives the car object along its looped route by the waypoint law,
// brakes hard while a stop cause is in its stop sensor (a trigger below the car) and honks at
// half of the player's entries. Sensor callbacks only set flags; all movement is in the frame.
class Waypoints final : public platform::Script {
public:
    std::string_view className() const override { return "Waypoints"; }
    void reflect(platform::Reflection& r) override;

    static constexpr float kBraking = 25;  // units per second per second

    std::vector<platform::Ref<platform::SceneObject>> waypoints;  // the route, looped
    float maxSpeed = 20;                                          // units per second
    float speed = 0;                                              // units per second
    float DonusHizi = 3;                                          // turning rate factor
    platform::Ref<platform::SoundSource> horn;
    int sayi = 0;  // the last horn draw, 0 or 1
    // The wheel objects, spun about their own x by the speed while the wheels are not stopped.
    std::vector<platform::Ref<platform::SceneObject>> tekerler;
    float tekerYaricap = 0.35f;  // wheel radius, metres

    void ArabayiDurdur();    // stands at once and stays: top speed 0
    void ArabaHareketEt();   // speeds up to 8
    void TekeriDurdur();     // wheels stopped
    void TekeriHareketEt();  // wheels turn again

    // Build time: the waypoint the follower heads for first.
    void startAt(int waypoint) { current = waypoint; }
    int currentWaypoint() const { return current; }
    bool brakingRequested() const { return hizEvet; }
    bool wheelsStopped() const { return tekerYeni; }

protected:
    // A sleeping car hears no sensor exit, so a request kept from before would hold it for ever:
    // waking clears it, and the next physics step sets it again if a cause is still there.
    void activated() override;
    void frame() override;
    void triggerEnter(const platform::Contact& c) override;
    void triggerStay(const platform::Contact& c) override;
    void triggerExit(const platform::Contact& c) override;

private:
    void spinWheels(float dt);

    bool hiz = false;
    int current = 0;
    float hizArtis = 2;
    float WPradius = 1.5f;
    bool tekerYeni = false;
    bool hizEvet = false;
};

}  // namespace traffic
