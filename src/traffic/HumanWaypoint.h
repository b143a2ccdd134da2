#pragma once
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace traffic {

// A pedestrian: walks its looped route by the waypoint law with a small arrival radius and never
// stops for anything. Its collider carries "Human", which traffic cars brake for.
class HumanWaypoint final : public platform::Script {
public:
    std::string_view className() const override { return "HumanWaypoint"; }
    void reflect(platform::Reflection& r) override;

    std::vector<platform::Ref<platform::SceneObject>> waypoints;  // the walk, looped
    float maxSpeed = 20;                                          // units per second; the scene sets a walking value
    float speed = 0;
    float DonusHizi = 3;

    // Build time: the waypoint the follower heads for first.
    void startAt(int waypoint) { current = waypoint; }

protected:
    void frame() override;

private:
    int current = 0;
    float hizArtis = 2;
    float WPradius = 0.1f;
};

}  // namespace traffic
