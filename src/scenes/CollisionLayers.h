#pragma once
// The world's collision layers (Collider::layer and Collider::meets). Everything else stays in
// layer 0, meeting every layer.
#include <cstdint>

namespace scenes::layers {

// The volumes tagged "BotCarEnable" mark where traffic lives: only the proxies read them, and the
// zones that react to anything at all. The big fixed ones would otherwise meet every car, person
// and lamp they cover each step, and the one riding on the player's car every building.
constexpr int kActivation = 1;
// The traffic cars' activation proxies, which read only the activation volumes' tag.
constexpr int kProxy = 2;
// Zones whose scripts react to whatever enters or leaves them, whatever its tag.
constexpr int kWatcher = 3;
// The city's fixed geometry and its street lamps: the ground, pavements, buildings, lots. The
// triggers that read only tags no scenery carries (a car's stop sensor, the pull-over range, the
// getting-in zone, a suspect's flee zone) do not meet it: cruising through the city they would
// test the ground and the pavements each step for nothing.
constexpr int kScenery = 4;
// The traffic cars' stop sensors, which have nothing to tell each other either.
constexpr int kStopSensor = 5;

constexpr std::uint16_t bit(int layer) { return static_cast<std::uint16_t>(1u << layer); }

constexpr std::uint16_t kActivationMeets = bit(kProxy) | bit(kWatcher);
constexpr std::uint16_t kProxyMeets = bit(kActivation) | bit(kWatcher);
constexpr std::uint16_t kSceneryBlindMeets = static_cast<std::uint16_t>(0xFFFF & ~bit(kScenery));
constexpr std::uint16_t kStopSensorMeets = static_cast<std::uint16_t>(kSceneryBlindMeets & ~bit(kStopSensor));

}  // namespace scenes::layers
