#pragma once
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Contact.h"
#include "platform/time/Sequence.h"

namespace platform {

class Engine;
class PrefsStore;
class Reflection;
class SceneManager;
class Time;

// Base of every game script. Override only the hooks you need. Hook order and timing:
// - wake: once, the first time the object is active in the hierarchy with the script enabled;
//   activated: each time it becomes so. Both run inside the call that activated it, and on a
//   scene load every active object's wake runs before any start.
// - start: once, before the first physicsStep and frame (at the top of the frame, or after the
//   hook that activated it).
// - physicsStep: each fixed 0.02 s step; frame: each frame; followFrame: after frame and the
//   timed sequences, for cameras; gui: each immediate-mode drawing pass.
// - trigger and collision hooks after each physics step; removed: before destruction.
//   collisionEnter comes once per contact of two solid colliders: a contact ends only after
//   they have been apart for 3 physics steps in a row (PhysicsWorld::kApartSteps), so a body
//   scraping along a wall, which the solver lets lose touch for a step now and then, collides
//   once. Triggers enter, stay and exit by the step, with no such grace.
// A disabled script, or one on an inactive object, gets no callbacks at all.
class Script : public Component {
public:
    // The class name, as the console and button bindings spell it ("Garage").
    virtual std::string_view className() const = 0;
    // Declares the public operations and fields (see Reflection).
    virtual void reflect(Reflection&) {}

    // Dispatch, for the engine and the physics layer: each runs the hook only if the script
    // takes part now (active, enabled and, for the stepping hooks, started).
    void sendPhysicsStep() {
        if (ready()) physicsStep();
    }
    void sendFrame() {
        if (ready()) frame();
    }
    void sendFollowFrame() {
        if (ready()) followFrame();
    }
    void sendGui() {
        if (ready()) gui();
    }
    void sendTriggerEnter(const Contact& c) {
        if (live()) triggerEnter(c);
    }
    void sendTriggerStay(const Contact& c) {
        if (live()) triggerStay(c);
    }
    void sendTriggerExit(const Contact& c) {
        if (live()) triggerExit(c);
    }
    void sendCollisionEnter(const Contact& c) {
        if (live()) collisionEnter(c);
    }
    // Runs start if it is due; false if it was not pending.
    bool runStartIfPending();

    bool started() const { return started_; }

protected:
    virtual void wake() {}
    virtual void activated() {}
    virtual void deactivated() {}
    virtual void start() {}
    virtual void physicsStep() {}
    virtual void frame() {}
    virtual void followFrame() {}
    virtual void gui() {}
    virtual void triggerEnter(const Contact&) {}
    virtual void triggerStay(const Contact&) {}
    virtual void triggerExit(const Contact&) {}
    virtual void collisionEnter(const Contact&) {}
    virtual void removed() {}

    // Starts a timed sequence; it runs at once up to its first wait. Nothing starts on an
    // inactive object. Any number may run; starting one stops none.
    SequenceHandle run(Sequence seq);
    // Ends every sequence of this script.
    void stopAllSequences();
    static Wait wait(double seconds) { return Wait{seconds, false}; }
    static Wait waitRealtime(double seconds) { return Wait{seconds, true}; }

    Engine& engine() const;
    Time& time() const;
    PrefsStore& prefs() const;
    SceneManager& scenes() const;

private:
    bool live() const { return live_; }
    bool ready() const { return live_ && started_; }

    void onActivated() final;
    void onDeactivated() final;
    void onRemoved() final;

    bool woken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false;
};

}  // namespace platform
