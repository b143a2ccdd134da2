#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Mixes the playing sounds into interleaved stereo float frames at the output rate. It knows
// nothing of devices: the audio device calls mix() from its callback and holds its lock around
// every other call, and tests call mix() directly.
class Mixer {
public:
    explicit Mixer(int outputRate) : outputRate_(outputRate) {}

    int outputRate() const { return outputRate_; }

    // Registers a clip's mono samples; returns its index for VoiceRequest::clip.
    int addClip(std::string name, std::vector<float> samples, int sampleRate);
    // The index of a registered clip, or -1.
    int findClip(std::string_view name) const;

    // What one sound source wants this frame. A voice is identified by `id` across frames.
    struct VoiceRequest {
        std::uint64_t id = 0;
        int clip = -1;
        float volume = 1;  // 0..1
        float pitch = 1;   // playback speed; 2 plays an octave up and twice as fast
        bool loop = false;
        // Seconds into the clip to (re)start from; negative keeps the voice where it is. A new
        // voice with a negative value starts at 0.
        double startAt = -1;
    };
    // Replaces the set of voices: those not requested stop, new ones start, the rest take the
    // new volume, pitch and loop flag without a jump.
    void submit(std::span<const VoiceRequest> requests);

    // Scales everything, 0..1 (the game's listener volume).
    void setMasterVolume(float v) { master_ = v; }

    // Whether the voice still sounds (a one-shot stops at its clip's end).
    bool sounding(std::uint64_t id) const;

    // Writes `frames` stereo frames (2 * frames floats), replacing what was there.
    void mix(float* out, int frames);

private:
    struct Clip {
        std::string name;
        std::vector<float> samples;
        int rate;
    };
    struct Voice {
        std::uint64_t id;
        int clip;
        double position;  // in the clip's samples
        float volume;
        float pitch;
        bool loop;
        bool done;
    };
    Voice* findVoice(std::uint64_t id);

    int outputRate_;
    float master_ = 1;
    std::vector<Clip> clips_;
    std::vector<Voice> voices_;
};

}  // namespace platform
