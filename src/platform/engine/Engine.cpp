/*
 * Publishes the process's one engine through g_current and runs each frame in a fixed order. Scene
 * work happens first, then pending scene changes, then the store and child processes, with the
 * tape told at the start and end and around each physics step. Scene load phases reach the tape
 * through the onLoad callback.
 */
#include "platform/engine/Engine.h"

#include <cassert>

#include "platform/prefs/PrefsStore.h"
#include "platform/replay/ReplayWatch.h"
#include "platform/replay/RunTape.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Gui.h"

namespace platform {
namespace {
Engine* g_current = nullptr;
}

// watch_ receives *this before system_ and the members after it are constructed, so its
// constructor must not use them.
Engine::Engine(Options options)
    : prefs_(std::make_unique<PrefsStore>()),
      gui_(std::make_unique<Gui>()),
      tape_(std::make_unique<replay::RunTape>()),
      watch_(std::make_unique<replay::ReplayWatch>(*this)),
      system_(options.headless) {
    assert(!g_current && "only one Engine may exist at a time");
    g_current = this;
    scenes_.onLoad = [this](SceneManager::LoadPhase phase, const std::string& name) {
        switch (phase) {
            case SceneManager::LoadPhase::Building: tape_->sceneBuilding(name); break;
            case SceneManager::LoadPhase::OldLeft: tape_->sceneLeft(); break;
            case SceneManager::LoadPhase::Live: tape_->sceneLive(); break;
        }
    };
}

Engine::~Engine() {
    watch_->stop();
    // Cleared before the unloading, so that no load phase is reported to the tape from here on.
    // g_current goes last, which lets code run by the unloading still call current().
    scenes_.onLoad = nullptr;
    scenes_.unloadAll();
    g_current = nullptr;
}

Engine& Engine::current() {
    assert(g_current && "no Engine exists: construct one first");
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

std::unique_ptr<PrefsStore> Engine::swapPrefs(std::unique_ptr<PrefsStore> store) {
    std::swap(prefs_, store);
    return store;
}

void Engine::frame(float unscaledDt) {
    tape_->frameBegins(unscaledDt);
    const int steps = time_.beginFrame(unscaledDt);
    inputStyle_.advance(unscaledDt);
    if (Scene* scene = scenes_.running()) {
        scene->runPendingStarts();
        for (int i = 0; i < steps; ++i) {
            tape_->stepBegins(*scene);
            // The flag is on only around the step itself, so the tape's calls on either side run
            // with it off.
            time_.setInPhysicsStep(true);
            scene->physicsStep(Time::kFixedStep);
            time_.setInPhysicsStep(false);
            tape_->stepEnded(*scene);
        }
        scene->frameUpdate();
        scene->resumeSequences(scene->sequenceClock());
        scene->followFrame();
        gui_->beginPass();
        scene->guiPass();
        scene->processDestroys();
    }
    // Comes after the last use of `scene`, which a scene change could leave dangling, and also
    // runs when no scene is running.
    scenes_.applyPending();
    prefs_->endFrame();
    system_.reapChildren();
    tape_->frameEnded();
}

}  // namespace platform
