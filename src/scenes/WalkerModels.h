#pragma once

namespace platform {
class Animation;
class SceneObject;
}  // namespace platform

namespace scenes {

inline constexpr int kWalkerCount = 4;

struct WalkerModelParts {
    platform::SceneObject& model;
    platform::Animation& clips;  // "Walk" (looping stride) and "Idle" (standing)
};

// Walking character n (0..3) as "Karakter<n+1>" below `parent`: feet at the parent's origin,
// facing +z, arms and legs on hip and shoulder pivots that its clips swing. The four differ in
// build, skin and clothes; character 0 is a police officer in uniform.
WalkerModelParts buildWalkerModel(platform::SceneObject& parent, int n);

}  // namespace scenes
