#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

// The mixer bus a source plays on. The player's music and effects volumes are gains on the two
// buses, applied after every volume a script sets, so those keep their values.
enum class SoundBus { Effects, Music };
struct BusGains {
    float effects = 1;
    float music = 1;
    float of(SoundBus bus) const { return bus == SoundBus::Music ? music : effects; }
};

// Plays a named clip from its object. The play cursor advances once a frame by the unscaled
// frame time times the pitch, so sounds go on while the game is paused; a source that does not
// loop stops at its clip's end (a clip the registry does not know plays until stopped).
// Deactivation stops it; playOnAwake plays it from the start on each activation. The mixer reads
// the cursor and plays the samples at volume() times the listener volume, silent while muted.
class SoundSource final : public Component {
public:
    std::string clip;  // a name defined in AudioClips
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;  // silences it without stopping the cursor
    SoundBus bus = SoundBus::Effects;

    float volume() const { return volume_; }
    // Clamped to 0..1 on every set, so a script may pass any value.
    void setVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    // What the mixer plays it at on its bus: silent while muted, else volume() times the bus gain.
    float mixedVolume(const BusGains& gains) const { return mute ? 0.0f : volume_ * gains.of(bus); }
    float pitch() const { return pitch_; }
    void setPitch(float p) { pitch_ = p; }

    // Plays from the start (also when already playing). Only an active, enabled source plays.
    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return cursor_; }
    // Counts play() calls, so the mixer can tell a restart from a source that kept playing.
    std::uint32_t playCount() const { return playCount_; }

    // SoundSources side: advances the cursor by dt real seconds.
    void advance(float unscaledDt);

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;
    float cursor_ = 0;
    std::uint32_t playCount_ = 0;
};

}  // namespace platform
