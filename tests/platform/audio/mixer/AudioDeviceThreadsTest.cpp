#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/GameClips.h"
#include "platform/audio/SoundSource.h"
#include "platform/audio/mixer/AudioDevice.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// The device's three threads at work together: the clip synthesis at start-up, SDL's audio
// callback mixing, and the frame handing over what plays. Its worth is under ThreadSanitizer
// (scripts/test --tsan); elsewhere it shows that a device opens, fills and closes on SDL's
// silent driver.
class AudioDeviceThreads : public testsupport::EngineFixture {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(AudioDeviceThreads, SynthesisMixingAndTheFrameShareOnlyWhatTheyLock) {
    core::registerGameClips();
    const std::string_view clip = core::gameClips().front().name;
    Scene& scene = load([&](Scene& s) {
        auto& source = s.create("Siren").add<SoundSource>();
        source.clip = std::string(clip);
        source.loop = true;
        source.playOnAwake = true;
    });
    AudioDevice device;
    ASSERT_TRUE(device.isOpen());
    // Long enough for every clip to be made and installed and for many callbacks to mix it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < until) {
        frames(1);
        device.update(&scene, 0.5f, {});
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace
