/*
 * Plays one clip at a time by sampling it on the object at a running time. play() picks the clip
 * and applies its first pose; advance() moves the time on and samples again until a clip that does
 * not loop reaches its end. The component joins the scene's Animations system when activated and
 * leaves it, dropping the clip, when deactivated.
 */
#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/anim/Animations.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"

namespace platform {

AnimationClip& Animation::addClip(std::string name, float length, AnimationClip::Wrap wrap) {
    clips_.push_back(std::make_unique<AnimationClip>(std::move(name), length, wrap));
    return *clips_.back();
}

const AnimationClip* Animation::clip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name() == name) return c.get();
    return nullptr;
}

void Animation::play() {
    if (defaultClip.empty()) {
        if (!clips_.empty()) play(clips_.front()->name());
    } else {
        play(defaultClip);
    }
}

void Animation::play(std::string_view name) {
    if (!isActiveAndEnabled()) return;
    const AnimationClip* c = clip(name);
    if (!c) {
        Log::write("Animation: " + object().path() + " has no clip \"" + std::string(name) + "\"");
        return;
    }
    playing_ = c;
    time_ = 0;
    c->sample(object(), 0);
}

void Animation::stop() { playing_ = nullptr; }

void Animation::advance(float dt) {
    dt *= speed;
    // A local copy, because playing_ may be cleared below before the last sample.
    const AnimationClip* c = playing_;
    if (!c) return;
    time_ += dt;
    if (c->wrap() == AnimationClip::Wrap::Loop) {
        // fmod keeps the overshoot: 2.3 s into a 2 s clip becomes 0.3 s. A zero length is held at
        // 0, as fmod by zero gives NaN.
        time_ = c->length() > 0 ? std::fmod(time_, c->length()) : 0;
    } else if (time_ >= c->length()) {
        time_ = c->length();
        playing_ = nullptr;  // before the last sample, so a track's activation hook may play again
    }
    c->sample(object(), time_);
}

void Animation::onActivated() {
    scene().system<Animations>().add(*this);
    if (playAutomatically) play();
}

void Animation::onDeactivated() {
    playing_ = nullptr;
    if (auto* all = scene().findSystem<Animations>()) all->remove(*this);
}

}  // namespace platform
