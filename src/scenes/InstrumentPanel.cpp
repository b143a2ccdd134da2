#include "scenes/InstrumentPanel.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PlayerCar.h"
#include "scenes/UiParts.h"
#include "vehicle/CarSoundNew.h"
#include "vehicle/Gosterge.h"
#include "vehicle/Gosterge2.h"
#include "vehicle/GostergeObje.h"
#include "vehicle/SpeedReadout.h"

namespace scenes {
namespace {

using glm::vec2;
using platform::SceneObject;

constexpr float kDialSize = 360;
constexpr glm::vec4 kFaceColor{0.06f, 0.07f, 0.1f, 0.88f};
constexpr glm::vec4 kRimColor{0.75f, 0.78f, 0.85f, 1};
constexpr glm::vec4 kMarkColor{0.92f, 0.94f, 1, 1};
constexpr glm::vec4 kNeedleColor{1, 0.35f, 0.1f, 1};

// A dial's scale, in the unit printed on its face. The needle sweeps one and a half turns, so
// the marks run on a spiral inwards: the second turn lies inside the first and no mark stands
// on another. Each mark sits at the angle the needle takes for its speed.
struct Scale {
    const char* unit;
    float toMetresPerSecond;  // one unit in m/s
    float rangeMetresPerSecond;
    float tickEvery;          // units
    int labelEveryTicks;
    float (*angleFor)(float speed, float min, float max);
};

constexpr Scale kSpeedScale{"km/h", 1 / 3.6f, vehicle::GostergeObje::kFirstRange, 20, 2, &vehicle::Gosterge::angleFor};
constexpr Scale kSecondScale{"m/s", 1, vehicle::GostergeObje::kSecondRange, 25, 2, &vehicle::Gosterge2::angleFor};

constexpr float kOuterRadius = 158;  // where the scale starts
constexpr float kInnerRadius = 104;  // where it ends, a turn and a half later

// A point `radius` from the dial's centre in the direction `degrees` anticlockwise from right;
// canvas y grows downwards.
vec2 along(float degrees, float radius) {
    const float a = glm::radians(degrees);
    return {radius * std::cos(a), -radius * std::sin(a)};
}

void drawScale(SceneObject& face, const Scale& s) {
    const float rangeUnits = s.rangeMetresPerSecond / s.toMetresPerSecond;
    const int ticks = static_cast<int>(std::round(rangeUnits / s.tickEvery));
    const float restAngle = s.angleFor(0, 0, s.rangeMetresPerSecond);
    for (int i = 0; i <= ticks; ++i) {
        const float value = s.tickEvery * static_cast<float>(i);
        const float mps = value * s.toMetresPerSecond;
        const float angle = s.angleFor(mps, 0, s.rangeMetresPerSecond);
        const float radius = kOuterRadius + (kInnerRadius - kOuterRadius) * mps / s.rangeMetresPerSecond;
        const bool major = i % s.labelEveryTicks == 0;
        // Only the first turn is numbered: the second is beyond any car, and its numbers would
        // crowd the first's.
        const bool numbered = major && angle > restAngle - 360 + 15;
        const vec2 size = major ? vec2{18, 4} : vec2{10, 3};
        SceneObject& tick = ui::panel(face, "Tick" + std::to_string(i), along(angle, radius - size.x / 2), size, kMarkColor).object();
        tick.get<platform::Image>()->raycastTarget = false;
        tick.transform().setLocalEulerAngles({0, 0, angle});
        if (numbered) {
            auto& label = ui::label(face, "Label" + std::to_string(i), std::to_string(static_cast<int>(value)),
                                    along(angle, radius - 31), {64, 26}, 22);
            label.setColor(kMarkColor);
        }
    }
    ui::label(face, "Unit", s.unit, {0, -54}, {120, 36}, 30).setColor(kMarkColor);
}

// The face, its scale and the needle, which `Needle` turns.
template <class Needle>
void buildDial(SceneObject& dashboard, std::string name, vec2 at, const Scale& scale) {
    platform::Image& face = ui::panel(dashboard, std::move(name), at, {kDialSize, kDialSize}, kFaceColor);
    face.sprite = "circle";
    face.raycastTarget = false;
    platform::Image& rim = ui::panel(face.object(), "Rim", {0, 0}, {kDialSize, kDialSize}, kRimColor);
    rim.sprite = "ring";
    rim.raycastTarget = false;
    drawScale(face.object(), scale);
    platform::Image& needle = ui::panel(face.object(), "Needle", {0, 0}, {kDialSize, kDialSize}, kNeedleColor);
    needle.sprite = "needle";
    needle.raycastTarget = false;
    needle.object().add<Needle>();
}

}  // namespace

void buildInstrumentPanel(SceneObject& dashboard, SceneObject& controllerButtons, const PlayerCarParts& player) {
    buildDial<vehicle::Gosterge>(dashboard, "SpeedDial", {-265, 410}, kSpeedScale);
    buildDial<vehicle::Gosterge2>(dashboard, "SecondDial", {265, 410}, kSecondScale);
    player.car.add<vehicle::GostergeObje>();

    auto& readout = ui::panel(dashboard, "SpeedReadout", {0, 410}, {150, 110}, kFaceColor).object();
    readout.get<platform::Image>()->raycastTarget = false;
    auto& digits = ui::label(readout, "Digits", "0", {0, -12}, {150, 80}, 64);
    digits.bold = true;
    ui::label(readout, "Unit", "km/h", {0, 38}, {150, 30}, 26);
    auto& speed = readout.add<vehicle::SpeedReadout>();
    speed.car = player.body;
    speed.digits = digits;

    auto& motor = player.car.addChild("Engine").add<platform::SoundSource>();
    motor.clip = "engine";
    motor.loop = true;
    motor.playOnAwake = true;
    motor.setVolume(vehicle::CarSoundNew::kIdleVolume);
    auto& sound = player.car.add<vehicle::CarSoundNew>();
    sound.Motor = motor;
    sound.Ship = player.body;
    SceneObject& gas = *controllerButtons.child("GasPedal");
    ui::onEvent(gas, platform::PointerEventType::PressBegin, sound, "GazBas");
    ui::onEvent(gas, platform::PointerEventType::PressEnd, sound, "GazBasNO");
}

}  // namespace scenes
