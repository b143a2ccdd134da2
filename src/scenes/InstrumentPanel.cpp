#include "scenes/InstrumentPanel.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "platform/audio/SoundSource.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PlayerCar.h"
#include "scenes/UiParts.h"
#include "vehicle/EngineSound.h"
#include "vehicle/GostergeObje.h"
#include "vehicle/NeedleGauge.h"
#include "vehicle/SpeedReadout.h"

namespace scenes {
namespace {

using glm::vec2;
using platform::SceneObject;

constexpr glm::vec4 kFaceColor{0.06f, 0.07f, 0.1f, 0.88f};
constexpr glm::vec4 kRimColor{0.75f, 0.78f, 0.85f, 1};
constexpr glm::vec4 kMarkColor{0.92f, 0.94f, 1, 1};
constexpr glm::vec4 kNeedleColor{1, 0.35f, 0.1f, 1};

// A dial's face, in the unit printed on it. Each mark sits at the angle the needle takes for its
// speed, so the scale reads true: 0 where the needle rests, and the scale ends at `end`, short
// of the needle's far end stop, which no car reaches; nothing is printed past it.
struct Scale {
    const char* unit;
    float toMetresPerSecond;  // one unit in m/s
    float rangeMetresPerSecond;
    float end;        // units, the last mark
    float tickEvery;  // units
    int labelEveryTicks;
};

// The first needle sweeps about 0.75 degrees per km/h, so 0..280 km/h spans 210 degrees round
// the top, with the car's top speed near the top; the second, about 0.9 degrees per m/s, has a
// quarter turn for 0..100 m/s.
constexpr Scale kSpeedScale{"km/h", 1 / 3.6f, vehicle::GostergeObje::kFirstRange, 280, 20, 2};
constexpr Scale kSecondScale{"m/s", 1, vehicle::GostergeObje::kSecondRange, 100, 10, 5};

// A dial's size and where its marks go, as shares of its radius.
struct DialLook {
    float size;
    float tickRadius = 0.92f;  // the outer end of the ticks
    float labelRadius = 0.66f;
    float labelSize = 0.17f;  // the numbers' height
    glm::vec2 unitAt{0, -0.3f};
    float unitSize = 0.2f;
};

// The instrument cluster in the bottom left corner, away from the car and the road ahead in
// every view: the speed dial with the digital speed in the gap at its foot, the second dial beside
// it, the indicator lamps at the speed dial's top corners (PoliceEquipment).
constexpr DialLook kSpeedDial{340};
constexpr vec2 kSpeedDialAt{-1100, 540};
constexpr DialLook kSecondDial{220, 0.9f, 0.58f, 0.26f, {0.14f, -0.36f}, 0.26f};
constexpr vec2 kSecondDialAt{-810, 600};
constexpr vec2 kReadoutAt = kSpeedDialAt + vec2{32, 102};

// A point `radius` from the dial's centre in the direction `degrees` anticlockwise from right;
// canvas y grows downwards.
vec2 along(float degrees, float radius) {
    const float a = glm::radians(degrees);
    return {radius * std::cos(a), -radius * std::sin(a)};
}

// `range` is the needle class's, so the marks stand where its needle will point.
template <class Range>
void drawScale(SceneObject& face, const Scale& s, const Range& range, const DialLook& look) {
    const float radius = look.size / 2;
    const int ticks = static_cast<int>(std::round(s.end / s.tickEvery));
    for (int i = 0; i <= ticks; ++i) {
        const float value = s.tickEvery * static_cast<float>(i);
        const float angle = range.angleFor(value * s.toMetresPerSecond, 0, s.rangeMetresPerSecond);
        const bool major = i % s.labelEveryTicks == 0;
        const vec2 size = major ? vec2{radius * 0.14f, 4} : vec2{radius * 0.08f, 3};
        SceneObject& tick = ui::panel(face, "Tick" + std::to_string(i),
                                      along(angle, radius * look.tickRadius - size.x / 2), size, kMarkColor)
                                .object();
        tick.get<platform::Image>()->raycastTarget = false;
        tick.transform().setLocalEulerAngles({0, 0, angle});
        if (major) {
            const float height = radius * look.labelSize;
            ui::label(face, "Label" + std::to_string(i), std::to_string(static_cast<int>(value)),
                      along(angle, radius * look.labelRadius), {height * 2.4f, height}, height)
                .setColor(kMarkColor);
        }
    }
    ui::label(face, "Unit", s.unit, look.unitAt * radius, {radius, radius * look.unitSize * 1.4f},
              radius * look.unitSize)
        .setColor(kMarkColor);
}

// The face, its scale and the needle, which `Needle` turns.
template <class Needle>
void buildDial(SceneObject& dashboard, std::string name, vec2 at, const Scale& scale, const DialLook& look) {
    platform::Image& face = ui::panel(dashboard, std::move(name), at, {look.size, look.size}, kFaceColor);
    face.sprite = "circle";
    face.raycastTarget = false;
    ui::pin(face.object(), ui::Pin::BottomLeft);
    platform::Image& rim = ui::panel(face.object(), "Rim", {0, 0}, {look.size, look.size}, kRimColor);
    rim.sprite = "ring";
    rim.raycastTarget = false;
    drawScale(face.object(), scale, Needle::classValues(platform::Engine::current()), look);
    platform::Image& needle = ui::panel(face.object(), "Needle", {0, 0}, {look.size, look.size}, kNeedleColor);
    needle.sprite = "needle";
    needle.raycastTarget = false;
    needle.object().add<Needle>();
}

}  // namespace

void buildInstrumentPanel(SceneObject& dashboard, SceneObject& controllerButtons, const PlayerCarParts& player) {
    buildDial<vehicle::Gosterge>(dashboard, "SpeedDial", kSpeedDialAt, kSpeedScale, kSpeedDial);
    buildDial<vehicle::Gosterge2>(dashboard, "SecondDial", kSecondDialAt, kSecondScale, kSecondDial);
    player.car.add<vehicle::GostergeObje>();

    auto& readout = ui::element(dashboard, "SpeedReadout", kReadoutAt, {110, 60});
    ui::pin(readout, ui::Pin::BottomLeft);
    auto& digits = ui::label(readout, "Digits", "0", {0, 0}, {110, 60}, 52);
    digits.bold = true;
    auto& speed = readout.add<vehicle::SpeedReadout>();
    speed.car = player.body;
    speed.digits = digits;

    auto& motor = player.car.addChild("Engine").add<platform::SoundSource>();
    motor.clip = "engine";
    motor.loop = true;
    motor.playOnAwake = true;
    motor.setVolume(vehicle::EngineSound::kIdleVolume);
    auto& sound = player.car.add<vehicle::EngineSound>();
    sound.Motor = motor;
    sound.Ship = player.body;
    SceneObject& gas = *controllerButtons.child("GasPedal");
    ui::onEvent(gas, platform::PointerEventType::PressBegin, sound, "GazBas");
    ui::onEvent(gas, platform::PointerEventType::PressEnd, sound, "GazBasNO");
}

}  // namespace scenes
