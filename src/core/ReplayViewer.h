#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/ReplaySource.h"
#include "core/ResimulatedReplay.h"
#include "platform/replay/ReplayWatch.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "vehicle/ReplayCamera.h"

namespace core {

// Plays a ReplaySource on the replay screen: at 0.25x to 4x, paused or not, seeking by 5 s steps
// or by the bar, through the ReplayCamera's views, until the player leaves; then the menu that
// opened it shows again. Playback runs in unscaled time with the world's time scale at 0, and the
// scale it had comes back on leaving; nothing here writes the store. A re-simulated run plays on
// the host's frames instead (watch()).
class ReplayViewer final : public platform::Script, public platform::replay::ReplayWatch::Viewer {
public:
    std::string_view className() const override { return "ReplayViewer"; }
    void reflect(platform::Reflection& r) override;

    static constexpr std::array<float, 5> kSpeeds = {0.25f, 0.5f, 1, 2, 4};
    static constexpr float kSeekStep = 5;  // seconds a seek key or button moves

    platform::Ref<platform::SceneObject> screen;  // the replay screen, shown while playing
    platform::Ref<vehicle::ReplayCamera> camera;
    platform::Ref<platform::Text> strip;         // camera, speed and place in the run
    platform::Ref<platform::Slider> seekBar;     // 0..1 of the run
    platform::Ref<platform::Text> pauseCaption;  // the play/pause button's
    // Hidden while playing (the driving controls), each shown again after as it was.
    std::vector<platform::Ref<platform::SceneObject>> hiddenWhilePlaying;

    // Starts playing `source` from its start, hiding `returnTo` until the player leaves. The menu
    // stays active underneath, only what it draws hides, so its scripts go on (the finish menu's
    // freeze still comes four seconds of game time after it opened). A source with nothing to
    // play opens nothing.
    void open(std::unique_ptr<ReplaySource> source, platform::SceneObject& returnTo);
    // Opens on the scene a watched run is being played again in, as it loads: nothing of it
    // switches off or freezes (it is the run itself, and the host sends it no input but this
    // screen's; hiddenWhilePlaying only leaves the picture),
    // the choices `source` kept from the last load come back, and leaving leaves the watch.
    void watch(std::shared_ptr<ResimulatedReplay> source);
    bool playing() const { return source_ != nullptr; }
    float position() const { return seconds_; }
    float speed() const { return kSpeeds[static_cast<std::size_t>(speedIndex_)]; }

    void PlayPause();
    void Slower();
    void Faster();
    void SeekBack();
    void SeekForward();
    void NextCamera();
    void Leave();
    // Moves to `seconds` of the run, held to its span.
    void seek(float seconds);

protected:
    void wake() override;
    void frame() override;
    void removed() override;

private:
    void pace(float realDt) override;
    void shown(float realDt) override;
    // Moves the play clock on by `dt` unscaled seconds, unless paused; the end pauses it.
    void playOn(float dt);
    void show();
    std::shared_ptr<ReplaySource> source_;
    ResimulatedReplay* resimulated_ = nullptr;  // source_ when it is one
    // The console may set these three; each frame holds them to their ranges.
    float seconds_ = 0;
    int speedIndex_ = 2;  // into kSpeeds: 1x
    bool paused_ = false;
    float timeScaleBefore_ = 1;
    // What open() hid, each with whether it was shown, to put back on leaving.
    struct Hidden {
        platform::Ref<platform::SceneObject> object;
        bool wasActive;
    };
    std::vector<Hidden> hidden_;
    platform::Ref<platform::Image> menuBackdrop_;  // the menu's own dimming, switched off meanwhile
    void hide(platform::SceneObject& o);
};

}  // namespace core
