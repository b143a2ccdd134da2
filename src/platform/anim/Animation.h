#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Component.h"

namespace platform {

// Plays one of its named clips on its object and the objects below it. The playing clip is
// sampled once a frame at scaled game time (after the scripts' frame), so a paused game holds
// the pose; a clip that wraps once is sampled at its end when it ends and then stops. Clips are
// added by the scene builder; the first added is the default unless defaultClip names another.
class Animation final : public Component {
public:
    bool playAutomatically = true;  // plays the default clip each time the component is activated
    std::string defaultClip;        // empty: the first clip added
    float speed = 1;                // playback rate: 2 plays twice as fast, 0 holds the pose

    AnimationClip& addClip(std::string name, float length, AnimationClip::Wrap wrap = AnimationClip::Wrap::Once);
    const AnimationClip* clip(std::string_view name) const;

    // Plays the default clip / the named clip from its start, stopping any other: the start pose
    // is applied at once. Only an active, enabled component plays; an unknown name plays nothing
    // and says so in the log.
    void play();
    void play(std::string_view name);
    // Stops where it is; the pose stays.
    void stop();

    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(std::string_view name) const { return playing_ && playing_->name() == name; }
    // The playing clip's name; empty when none plays.
    std::string_view playingClip() const { return playing_ ? std::string_view(playing_->name()) : std::string_view(); }
    // Seconds into the playing clip (within one loop for a looping clip).
    float playTime() const { return time_; }

    // Animations side: advances the playing clip by dt game seconds and applies it.
    void advance(float dt);

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    const AnimationClip* defaultOne() const;

    std::vector<std::unique_ptr<AnimationClip>> clips_;  // stable addresses for playing_
    const AnimationClip* playing_ = nullptr;
    float time_ = 0;
};

}  // namespace platform
