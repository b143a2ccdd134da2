#pragma once
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class SoundSource;
}  // namespace platform

namespace garage {

// Scene references that the scene did not set are skipped: the same scripts run on the world car,
// where padlocks, menus and sounds of the shop do not exist.
void setShown(const platform::Ref<platform::SceneObject>& part, bool shown);
inline void show(const platform::Ref<platform::SceneObject>& part) { setShown(part, true); }
inline void hide(const platform::Ref<platform::SceneObject>& part) { setShown(part, false); }
void play(const platform::Ref<platform::SoundSource>& sound);

}  // namespace garage
