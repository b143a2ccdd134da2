#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/audio/mixer/Mixer.h"

namespace platform {

class Scene;

// The sound card: plays a scene's sound sources through the Mixer. The game's clips are
// synthesised on a thread of their own at start-up, so the first frames need not wait; a source
// whose clip is not ready yet is silent until it is. With no audio device the game runs silent
// and says so once.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool isOpen() const { return device_ != 0; }

    // Once a frame, after the engine's frame: what the running scene's sources play now, at the
    // listener volume (0..1), each source scaled by its bus's gain.
    void update(const Scene* scene, float listenerVolume, const BusGains& gains);

private:
    static void callback(void* self, std::uint8_t* stream, int bytes);
    void installClips();

    std::uint32_t device_ = 0;
    int rate_ = 48000;
    std::unique_ptr<Mixer> mixer_;
    std::thread synthesis_;
    std::atomic<bool> synthesised_{false};
    std::atomic<bool> closing_{false};  // a game quitting at start-up does not wait for every clip
    bool installed_ = false;
    std::vector<std::pair<std::string, std::vector<float>>> made_;  // handed over once synthesised
    std::unordered_map<std::uint64_t, std::uint32_t> playCounts_;
    std::vector<Mixer::VoiceRequest> requests_;
};

}  // namespace platform
