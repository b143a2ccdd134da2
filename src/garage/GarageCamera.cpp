#include "garage/GarageCamera.h"

#include <array>

#include <glm/glm.hpp>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"

namespace garage {
namespace {

using glm::vec3;

enum MenuAnimation { kColorAnim, kWindowAnim, kSpoilerAnim, kWheelAnim };

// Per-frame fractions of the remaining distance; fixed per frame, not scaled by frame time.
constexpr float kSwayFraction = 0.002f;
constexpr float kGlideFraction = 0.02f;
// The sway turns round when the camera's local x leaves this band.
constexpr float kSwayTurnBelow = 3.8f;
constexpr float kSwayTurnAbove = 4.2f;
constexpr vec3 kEntryStation{4.947f, 1.321f, 6};

struct Station {
    vec3 camera;     // `git`, local
    vec3 lookPoint;  // `burayaBakDef`, local
    int animation;   // a MenuAnimation
    bool stopsCarAnimator;
    bool closeUp;  // genelOk afterwards
};

// By GarageCamera::Section. Values are local positions in the markers' parents' space.
constexpr std::array<Station, 10> kStations{{
    {{4.573486f, 1.785583f, 5.919556f}, {0, 0, 1}, kSpoilerAnim, false, false},  // Back
    {{4.63f, 1.83f, 5.138f}, {-0.46f, -0.9f, 1.45f}, kColorAnim, true, true},    // Colors
    {{1.74f, 1.83f, 5.97f}, {-0.46f, 0.45f, 1.45f}, kWindowAnim, true, true},    // Window
    {{-3.69f, 1.77f, 6.47f}, {0, 0, 1.15f}, kSpoilerAnim, true, true},           // Spoilers
    {{0.172f, 1.77f, 7.9f}, {-0.41f, -0.92f, 1.15f}, kWheelAnim, true, true},    // Wheels
    {{5.32f, 1.321f, 2.44f}, {0, 0, 2.86f}, kWheelAnim, true, true},             // Plate
    {{4.39f, 1.82f, 3.48f}, {-0.46f, -0.26f, 2.74f}, kWindowAnim, false, true},  // Stickers
    {{3.42f, 1.82f, 6.52f}, {-0.46f, -0.26f, 2.74f}, kWindowAnim, false, true},  // Camber
    {{-4.08f, 2.46f, 3.79f}, {-0.46f, 0.58f, 3.14f}, kWindowAnim, false, true},  // BackDetail
    {{5.319f, 1.45f, 5.35f}, {3.15f, 0.58f, 3.14f}, kWindowAnim, false, true},   // LightColor
}};
static_assert(kStations.size() == static_cast<std::size_t>(GarageCamera::Section::LightColor) + 1);

void moveTowards(platform::SceneObject& mover, const platform::SceneObject& target, float fraction) {
    auto& t = mover.transform();
    t.setPosition(glm::mix(t.position(), target.transform().position(), fraction));
}

}  // namespace

void GarageCamera::enter() {
    if (git) git->transform().setLocalPosition(kEntryStation);
    hareket = true;
}

void GarageCamera::open(Section section) {
    const Station& station = kStations[static_cast<std::size_t>(section)];
    // Nothing switches the car animator back on: a close-up stops it for the rest of the scene.
    if (station.stopsCarAnimator && carAnimator) carAnimator->setEnabled(false);
    if (git) git->transform().setLocalPosition(station.camera);
    if (burayaBakDef) burayaBakDef->transform().setLocalPosition(station.lookPoint);
    hareket = true;
    targetHareket = true;
    if (platform::Animation* animation = menuAnimation(station.animation)) animation->play();
    genelOk = station.closeUp;
}

platform::Animation* GarageCamera::menuAnimation(int which) const {
    switch (which) {
        case kColorAnim: return colorAnim.get();
        case kWindowAnim: return windowAnim.get();
        case kSpoilerAnim: return spoilerAnim.get();
        case kWheelAnim: return wheelAnim.get();
    }
    return nullptr;
}

void GarageCamera::frame() {
    if (!camera) return;
    // Overview sway, turning round at the edges of the band.
    if (!genelOk) {
        if (const auto& end = ok ? targetNew2 : targetNew) moveTowards(*camera, *end, kSwayFraction);
        const float x = camera->transform().localPosition().x;
        if (x < kSwayTurnBelow) ok = true;
        else if (x > kSwayTurnAbove) ok = false;
    }
    // Once a station was chosen the camera keeps homing on the current one for the whole scene.
    if (hareket && git) {
        moveTowards(*camera, *git, kGlideFraction);
        if (burayaBak) camera->transform().lookAt(burayaBak->transform().position());
    }
    if (targetHareket && burayaBak && burayaBakDef) moveTowards(*burayaBak, *burayaBakDef, kGlideFraction);
}

}  // namespace garage
