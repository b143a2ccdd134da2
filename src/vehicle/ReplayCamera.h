#pragma once
#include <array>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "vehicle/ZarvoCamera.h"

namespace vehicle {

// The replay viewer's cameras round the watched car: the chase view, the car's three other views
// (ZarvoCamera's, so a replay shows the seat, bonnet and high views as the run did), an orbit
// round the car and a free camera. It moves in unscaled time, since a replay may play with the
// world frozen underneath. Its own Camera draws the chase, orbit and free views; while it does,
// the car's chase camera is switched off, and leaving gives the car back the view it had.
class ReplayCamera final : public platform::Script {
public:
    std::string_view className() const override { return "ReplayCamera"; }
    void reflect(platform::Reflection& r) override;

    enum Mode { Chase, Seat, Bonnet, High, Orbit, Free, kModes };
    struct ModeName {
        std::string_view english, turkish;
    };
    static constexpr std::array<ModeName, kModes> kModeNames = {{{"CHASE", "TAKİP"},
                                                                 {"SEAT", "KOLTUK"},
                                                                 {"BONNET", "KAPUT"},
                                                                 {"HIGH", "YÜKSEK"},
                                                                 {"ORBIT", "YÖRÜNGE"},
                                                                 {"FREE", "SERBEST"}}};

    platform::Ref<platform::SceneObject> car;             // what is watched
    platform::Ref<ZarvoCamera> carViews;                  // the car's four views; may be empty
    platform::Ref<platform::Camera> chaseCamera;          // the car's chase view, off while this one draws
    static constexpr float kTurnRate = 90;                // degrees a second a held key turns the orbit or free view
    static constexpr float kFlySpeed = 15;                // metres a second a held key moves the free view
    static constexpr float kDragTurn = 0.25f;             // degrees per pixel dragged
    static constexpr float kNearest = 3, kFarthest = 40;  // metres, the orbit's distance

    int mode = Chase;    // one of Mode
    float yaw = 0;       // degrees about +y, orbit and free: where the view looks (0 along +z)
    float pitch = 15;    // degrees down
    float distance = 9;  // metres from the car, orbit

    // A re-simulated replay moves the car in bursts of recorded frames, or not at all while
    // paused: its viewer calls follow() every frame the window draws, and followFrame leaves it.
    bool pacedByHost = false;

    // The viewer opens: this camera takes over from the car's, in the view `startMode`.
    void begin(int startMode = Chase);
    // Places the view for `dt` more unscaled seconds.
    void follow(float dt);
    // The viewer closes: the car's own view comes back, as it was.
    void end();
    void NextCamera();
    // A movement key held or let go: forward and back (the orbit: closer and farther), left and
    // right (the orbit: round the car), up and down.
    enum Direction { Forward, Back, Left, Right, Up, Down, kDirections };
    void hold(Direction d, bool down) { held_[static_cast<std::size_t>(d)] = down; }
    // A pointer drag over the view, in pixels: turns the orbit or the free view.
    void drag(glm::vec2 pixels);
    // The camera's name in the language of `turkish`.
    std::string_view modeName(bool turkish) const;

protected:
    void followFrame() override;

private:
    void apply();
    void placeChase(float dt);
    void placeOrbit(float dt);
    void placeFree(float dt);
    void look(glm::vec3 from, glm::vec3 at);
    glm::vec3 facing() const;    // the unit direction yaw and pitch give
    glm::vec3 heldAxes() const;  // x right, y up, z forward, -1..1 each

    std::array<bool, kDirections> held_{};
    ZarvoCamera::Shown carViewsBefore_{};  // as the viewer found them
    bool chaseBefore_ = true;
    bool open_ = false;
};

}  // namespace vehicle
