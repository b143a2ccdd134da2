#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "traffic/CityPlan.h"

namespace frontend {
class LanguagePolis;
}
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform
namespace police {
class SucluCar;
}

namespace scenes {

// How one suspect looks and drives.
struct SuspectPlan {
    traffic::plan::CarKind kind;
    bool sporty;  // low, with a stripe and a rear wing
    glm::vec4 paint;
    glm::vec4 marker;        // its arrow's colour, repeated on its roof
    float maxSpeed;          // cruising top speed, units a second
    float maxKacOlsun;       // fleeing: above the traffic's top speeds (13 at most)
    float hizArtisKacOlsun;  // and above its acceleration of 2
    float arabaHP;
};

// How high the suspects' arrows hang over the player's car, metres above its origin: above the
// chase view, so they show against the sky and never across the road ahead.
inline constexpr float kSuspectArrowsHeight = 3.2f;

// What every suspect of a scene shares.
struct SuspectScene {
    platform::Scene& scene;
    platform::SceneObject& arrows;            // its arrow goes in here, above the player's car
    platform::SceneObject& overlay;           // the busted overlay
    platform::SceneObject& carViews;          // the object holding every car view
    platform::SceneObject& drivingInterface;  // the canvas a bust hides
};

// A suspect car named `name` under `parent`, driving the loop `points` from `start` (a fraction
// of the loop's length) with its flee zone, its busted camera beside it and its arrow.
police::SucluCar& buildSuspectCar(const SuspectScene& shared, platform::SceneObject& parent, const std::string& name,
                                  const SuspectPlan& plan, const std::vector<glm::vec3>& points, float start);

// The busted overlay, in a canvas of its own above the driving interface; its caption is the
// last of the police texts.
platform::SceneObject& buildBustedOverlay(platform::Scene& scene, frontend::LanguagePolis& language);

}  // namespace scenes
