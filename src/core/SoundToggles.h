#pragma once
#include "platform/audio/SoundSource.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace platform {
class Engine;
}

namespace core {

// The world's sound and music toggles (Genel's Sound and Music): each flips its flag, relabels its
// button, stores the choice and mutes or restores the listener or the music.
class SoundToggles {
public:
    static constexpr float kMusicVolume = 0.3f;

    platform::Ref<platform::SoundSource> tick;      // the toggles' click
    platform::Ref<platform::SoundSource> muzikSes;  // the music
    platform::Ref<platform::Text> butontext1;       // the sound toggle's label
    platform::Ref<platform::Text> butontext2;       // the music toggle's label
    bool ses = false;                               // sounds switched off by the toggle
    bool musicc = false;                            // music switched off by the toggle

    void toggleSound(platform::Engine& engine);
    void toggleMusic(platform::Engine& engine);
};

}  // namespace core
