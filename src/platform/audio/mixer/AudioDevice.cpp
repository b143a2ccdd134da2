/*
 * Carries the game's sound sources to the mixer across three threads: the game's, one for
 * synthesis and SDL's audio callback. The synthesis thread fills made_ and then sets synthesised_;
 * the next update joins it and moves the clips into the mixer. From then on each update turns the
 * playing sources into voice requests. Changes to the mixer's clips, volume and voices are made
 * under the device lock, which keeps the callback out meanwhile.
 */
#include "platform/audio/mixer/AudioDevice.h"

#include <cstdio>

#include <SDL.h>

#include "platform/audio/AudioClips.h"
#include "platform/audio/SoundSource.h"
#include "platform/audio/SoundSources.h"
#include "platform/audio/mixer/ClipSynthesiser.h"
#include "platform/scene/Scene.h"
#include "platform/system/Log.h"

namespace platform {

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{}, have{};
        want.freq = rate_;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        // 512 frames (about 11 ms) also bound how long closing the device waits for its thread.
        want.samples = 512;
        want.callback = &AudioDevice::callback;
        want.userdata = this;
        // Only the sample rate may differ from the request; SDL converts the rest, so the callback
        // can count on stereo floats.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (device_) rate_ = have.freq;
    }
    if (!device_) {
        const std::string line = std::string("no audio device (") + SDL_GetError() + "): the game plays silent";
        Log::write(line);
        std::fprintf(stderr, "devriye: %s\n", line.c_str());
        return;
    }
    mixer_ = std::make_unique<Mixer>(rate_);
    // The clips the game defined by now; the list is copied, as AudioClips is the game thread's.
    synthesis_ = std::thread([this, clips = AudioClips::all()] {
        const ClipSynthesiser synth(rate_);
        for (const AudioClip& c : clips) {
            // Tested between clips, so closing waits for the clip in progress at most.
            if (closing_) return;
            made_.emplace_back(c.name, synth.synthesise(c.name, c.seconds));
        }
        synthesised_ = true;
    });
    // SDL opens a device paused, so the callback first runs here, with mixer_ in place.
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    closing_ = true;
    if (synthesis_.joinable()) synthesis_.join();
    // Closing ends the callbacks before the members, mixer_ among them, are destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

void AudioDevice::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* d = static_cast<AudioDevice*>(self);
    // A frame is two 4-byte floats, so 4096 bytes make 512 frames.
    d->mixer_->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioDevice::installClips() {
    // Setting synthesised_ was the thread's last step, so this hardly waits, and made_ is then
    // free to use here.
    synthesis_.join();
    SDL_LockAudioDevice(device_);
    for (auto& [name, samples] : made_) mixer_->addClip(name, std::move(samples), rate_);
    SDL_UnlockAudioDevice(device_);
    made_.clear();
    installed_ = true;
}

void AudioDevice::update(const Scene* scene, float listenerVolume, const BusGains& gains) {
    if (!device_) return;
    if (!installed_ && synthesised_) installClips();
    requests_.clear();
    if (installed_ && scene)
        if (const SoundSources* sources = scene->findSystem<SoundSources>())
            sources->forEach([&](SoundSource& s) {
                if (!s.isPlaying()) return;
                const int clip = mixer_->findClip(s.clip);
                if (clip < 0) return;
                // The index fills the upper 32 bits and the generation the lower: index 3,
                // generation 2 give 0x300000002.
                const std::uint64_t id = (static_cast<std::uint64_t>(s.handleIndex()) << 32) | s.handleGeneration();
                auto [it, added] = playCounts_.try_emplace(id, s.playCount());
                // A first sighting or a changed play count sends the cursor along; otherwise the
                // position is -1. A source that began 1.5 s before its clip was installed is first
                // seen here with its cursor at 1.5, not 0.
                const bool restarted = added || it->second != s.playCount();
                it->second = s.playCount();
                requests_.push_back({id, clip, s.mixedVolume(gains), s.pitch(), s.loop, restarted ? s.time() : -1.0});
            });
    SDL_LockAudioDevice(device_);
    mixer_->setMasterVolume(listenerVolume);
    mixer_->submit(requests_);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace platform
