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

constexpr std::uint16_t bit(int layer) { return static_cast<std::uint16_t>(1u << layer); }

constexpr std::uint16_t kActivationMeets = bit(kProxy) | bit(kWatcher);
constexpr std::uint16_t kProxyMeets = bit(kActivation) | bit(kWatcher);

}  // namespace scenes::layers
