#include "platform/engine/Engine.h"

#include <cassert>

#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Gui.h"

namespace platform {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(Options options)
    : prefs_(std::make_unique<PrefsStore>()), gui_(std::make_unique<Gui>()), system_(options.headless) {
    assert(!g_current && "only one Engine may exist at a time");
    g_current = this;
}

Engine::~Engine() {
    scenes_.unloadAll();
    g_current = nullptr;
}

Engine& Engine::current() {
    assert(g_current && "no Engine exists: construct one first");
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

void Engine::frame(float unscaledDt) {
    const int steps = time_.beginFrame(unscaledDt);
    inputStyle_.advance(unscaledDt);
    if (Scene* scene = scenes_.running()) {
        scene->runPendingStarts();
        for (int i = 0; i < steps; ++i) {
            time_.setInPhysicsStep(true);
            scene->physicsStep(Time::kFixedStep);
            time_.setInPhysicsStep(false);
        }
        scene->frameUpdate();
        scene->resumeSequences(scene->sequenceClock());
        scene->followFrame();
        gui_->beginPass();
        scene->guiPass();
        scene->processDestroys();
    }
    scenes_.applyPending();
    prefs_->endFrame();
    system_.reapChildren();
}

}  // namespace platform
