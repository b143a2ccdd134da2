#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace traffic {

// What both traffic-light scripts share: their lamps, their stop zone and the 24 s cycle, which
// they run mirrored. The cycle starts the first time the light's object is active and holds while
// the game's time scale is 0; only the zone's local z moves, and only on the change to green
// (out of every sensor's reach) and to red (into the lane).
class TrafficLight : public platform::Script {
public:
    void reflect(platform::Reflection& r) override;

    static constexpr float kZoneIn = 2.64f;
    static constexpr float kZoneOut = 7.37f;

    platform::Ref<platform::SceneObject> red, red2;
    platform::Ref<platform::SceneObject> yellow, yellow2;
    platform::Ref<platform::SceneObject> green, green2;
    platform::Ref<platform::SceneObject> TrafikDur;  // the stop zone

protected:
    enum class Colour { Red, Green };
    // Starts the cycle that first shows `first` for 10 s, then yellow, then the other colour.
    void startCycle(Colour first);

private:
    platform::Sequence cycle(Colour first);
    void lamps(Colour c, bool on);
    void yellowLamps(bool on);
    void moveZone(Colour shown);
};

// A traffic light whose cycle starts on red, with its zone in the lane.
class TrafikIsik final : public TrafficLight {
public:
    std::string_view className() const override { return "TrafikIsik"; }

protected:
    void wake() override { startCycle(Colour::Red); }
};

// A traffic light whose cycle starts on green, with its zone out of reach.
class GreenFirstTrafficLight final : public TrafficLight {
public:
    std::string_view className() const override { return "TrafikIsik2"; }

protected:
    void wake() override { startCycle(Colour::Green); }
};

}  // namespace traffic
