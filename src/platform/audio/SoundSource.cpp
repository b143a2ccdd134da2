/*
 * Keeps a source's play state and its cursor, which advances only while playing. Activation
 * registers the source with the scene's SoundSources, whose frame calls advance; deactivation
 * stops it and takes it off that list.
 */
#include "platform/audio/SoundSource.h"

#include <cmath>

#include "platform/audio/AudioClips.h"
#include "platform/audio/SoundSources.h"
#include "platform/scene/Scene.h"

namespace platform {

void SoundSource::play() {
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    cursor_ = 0;
    ++playCount_;
}

void SoundSource::advance(float unscaledDt) {
    if (!playing_) return;
    cursor_ += unscaledDt * pitch_;
    const std::optional<AudioClip> c = AudioClips::find(clip);
    if (!c) return;  // length unknown: plays until stopped
    if (loop) {
        // The overshoot is kept: a 2 s clip at 2.1 s goes on from 0.1 s. A zero length would make
        // fmod return NaN.
        cursor_ = c->seconds > 0 ? std::fmod(cursor_, c->seconds) : 0;
    } else if (cursor_ >= c->seconds) {
        cursor_ = c->seconds;
        playing_ = false;
    }
}

void SoundSource::onActivated() {
    scene().system<SoundSources>().add(*this);
    if (playOnAwake) play();
}

void SoundSource::onDeactivated() {
    playing_ = false;
    if (auto* all = scene().findSystem<SoundSources>()) all->remove(*this);
}

}  // namespace platform
