/*
 * Flips the sound and music switches, where a true flag, stored as 1, means off. Each toggle
 * applies the new state at once and writes it to the prefs; sound acts on the engine's listener
 * volume, music only on its own source.
 */
#include "core/SoundToggles.h"

#include "core/PrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"

namespace core {

void SoundToggles::toggleSound(platform::Engine& engine) {
    if (tick) tick->play();
    if (ses) {
        if (butontext1) butontext1->setText("Sounds: ON");
        engine.setListenerVolume(1);
        ses = false;
        engine.prefs().writeInt(keys::kSesler, 0);
    } else {
        if (butontext1) butontext1->setText("Sounds: OFF");
        engine.setListenerVolume(0);
        ses = true;
        engine.prefs().writeInt(keys::kSesler, 1);
    }
}

void SoundToggles::toggleMusic(platform::Engine& engine) {
    if (tick) tick->play();
    if (musicc) {
        if (butontext2) butontext2->setText("Music: ON");
        // Returns to the fixed 0.3, whatever the volume was before muting.
        if (muzikSes) muzikSes->setVolume(kMusicVolume);
        musicc = false;
        engine.prefs().writeInt(keys::kMusics, 0);
    } else {
        if (butontext2) butontext2->setText("Music: OFF");
        if (muzikSes) muzikSes->setVolume(0);
        musicc = true;
        engine.prefs().writeInt(keys::kMusics, 1);
    }
}

}  // namespace core
