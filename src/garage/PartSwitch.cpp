/*
 * Toggles scene parts and plays sounds for the shop scripts, testing the reference first so unset
 * ones do nothing.
 */
#include "garage/PartSwitch.h"

#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"

namespace garage {

void setShown(const platform::Ref<platform::SceneObject>& part, bool shown) {
    if (part) part->setActive(shown);
}

void play(const platform::Ref<platform::SoundSource>& sound) {
    if (sound) sound->play();
}

}  // namespace garage
