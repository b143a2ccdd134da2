/*
 * Turns component activation into the script hooks: wake once, activated each time, then start
 * through the scene's queue. The flags here decide which of those are still owed.
 */
#include "platform/scene/Script.h"

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void Script::onActivated() {
    live_ = true;
    if (!woken_) {
        woken_ = true;
        wake();
        if (!live_) return;  // wake switched its own object off again
    }
    activated();
    // Going on, off and on again before the queue drains leaves one entry, so start still runs
    // once.
    if (live_ && !started_ && !startQueued_) {
        startQueued_ = true;
        scene().queueStart(*this);
    }
}

void Script::onDeactivated() {
    live_ = false;
    deactivated();
    // Disabling only the script leaves its sequences running; they end when the object goes
    // inactive or awaits destruction.
    if (!object().activeInHierarchy() || object().destroyPending()) scene().sequences().stopAll(*this);
}

void Script::onRemoved() {
    scene().sequences().stopAll(*this);
    removed();
}

bool Script::runStartIfPending() {
    if (!startQueued_) return false;
    if (!live_) {
        startQueued_ = false;  // queued again when it next becomes active
        return false;
    }
    startQueued_ = false;
    // Set before the hook, so switching off and on inside start does not queue it again.
    started_ = true;
    start();
    return true;
}

SequenceHandle Script::run(Sequence seq) {
    if (!object().activeInHierarchy()) return {};
    return scene().sequences().start(*this, std::move(seq), scene().sequenceClock());
}

void Script::stopAllSequences() { scene().sequences().stopAll(*this); }

Engine& Script::engine() const { return Engine::current(); }
Time& Script::time() const { return Engine::current().time(); }
PrefsStore& Script::prefs() const { return Engine::current().prefs(); }
SceneManager& Script::scenes() const { return Engine::current().scenes(); }

}  // namespace platform
