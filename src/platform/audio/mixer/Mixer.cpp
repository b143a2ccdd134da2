/*
 * Mixes mono clips into a block of interleaved stereo floats. Clips are appended and then
 * addressed by index; submit() turns the current requests into voices, and mix() advances those
 * voices and sums them. A voice's position and done flag carry over between submissions by id, so
 * a continuing sound is not restarted.
 */
#include "platform/audio/mixer/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

int Mixer::addClip(std::string name, std::vector<float> samples, int sampleRate) {
    clips_.push_back({std::move(name), std::move(samples), sampleRate});
    return static_cast<int>(clips_.size()) - 1;
}

int Mixer::findClip(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

Mixer::Voice* Mixer::findVoice(std::uint64_t id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void Mixer::submit(std::span<const VoiceRequest> requests) {
    std::vector<Voice> next;
    next.reserve(requests.size());
    for (const VoiceRequest& r : requests) {
        // An index of -1, as findClip() gives for an unknown name, is dropped here, so mix() can
        // index clips_ unchecked.
        if (r.clip < 0 || r.clip >= static_cast<int>(clips_.size())) continue;
        Voice* old = findVoice(r.id);
        // A negative startAt means carry on. A finished one-shot that is still requested keeps its
        // done flag and stays silent until a restart.
        const bool restart = r.startAt >= 0 || !old || old->clip != r.clip;
        Voice v =
            restart ? Voice{r.id, r.clip, std::max(r.startAt, 0.0) * clips_[r.clip].rate, 0, 0, false, false} : *old;
        v.volume = std::clamp(r.volume, 0.0f, 1.0f);
        v.pitch = std::max(r.pitch, 0.0f);
        v.loop = r.loop;
        next.push_back(v);
    }
    // Voices missing from this request list end here.
    voices_ = std::move(next);
}

bool Mixer::sounding(std::uint64_t id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return !v.done;
    return false;
}

void Mixer::mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(2 * frames), 0.0f);
    for (Voice& v : voices_) {
        const Clip& c = clips_[v.clip];
        const double length = static_cast<double>(c.samples.size());
        // Zero pitch holds the position without finishing the voice.
        if (v.done || length < 2 || v.pitch <= 0) continue;
        // Clip samples per output frame: pitch 2 with a 24000 Hz clip and 48000 Hz output gives 1.
        const double step = v.pitch * c.rate / outputRate_;
        const float gain = v.volume * master_;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= length) {
                if (!v.loop) {
                    v.done = true;
                    break;
                }
                // The remainder keeps the overshoot: position 102.5 in 100 samples becomes 2.5.
                v.position = std::fmod(v.position, length);
            }
            // Linear interpolation between neighbours; a loop's last sample blends into its first.
            const auto i = static_cast<std::size_t>(v.position);
            const double frac = v.position - static_cast<double>(i);
            const float a = c.samples[i];
            const float b = i + 1 < c.samples.size() ? c.samples[i + 1] : (v.loop ? c.samples[0] : 0.0f);
            const float s = gain * static_cast<float>(a + (b - a) * frac);
            out[static_cast<std::ptrdiff_t>(2 * f)] += s;
            out[2 * f + 1] += s;
            v.position += step;
        }
    }
    // Clamped after summing, since voices can add up past full scale.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
