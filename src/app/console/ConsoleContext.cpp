/*
 * Gives command handlers their access to the running scene, its objects, frames and output.
 * Lookups return references and throw ConsoleError when nothing fits, so handlers need no null
 * checks. Frames go through the step function passed in at construction, and capture leads back
 * into Console::execute, which lets one command run another.
 */
#include "app/console/ConsoleContext.h"

#include "app/console/Console.h"
#include "app/console/ConsoleError.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Script.h"
#include "platform/system/Signals.h"

namespace app {

ConsoleContext::ConsoleContext(Console& console, platform::Engine& engine, FrameStep step)
    : console_(console), engine_(engine), step_(std::move(step)) {}

const ConsoleRegistry& ConsoleContext::registry() const { return console_.registry(); }

platform::Scene& ConsoleContext::scene() const {
    platform::Scene* scene = engine_.scenes().running();
    if (!scene) throw ConsoleError("no scene is loaded yet (use 'load SCENE')");
    return *scene;
}

platform::SceneObject& ConsoleContext::object(std::string_view path) const {
    if (path.starts_with('@')) return objectWithScript(path.substr(1));
    platform::SceneObject* found = scene().findAny(path);
    if (!found) throw ConsoleError("no object at path '" + std::string(path) + "'");
    return *found;
}

platform::SceneObject& ConsoleContext::objectWithScript(std::string_view className) const {
    std::vector<platform::SceneObject*> all, active;
    // Collects every carrier and, separately, the active ones. A single active carrier wins over
    // inactive ones; with none active, a lone inactive carrier is still accepted. Three inactive
    // carriers are ambiguous and throw.
    for (platform::Script* s : scene().scripts()) {
        if (!s || s->className() != className) continue;
        all.push_back(&s->object());
        if (s->isActiveAndEnabled()) active.push_back(&s->object());
    }
    const std::string name = std::string("@").append(className);
    if (active.size() == 1) return *active.front();
    if (active.size() > 1)
        throw ConsoleError(name + ": " + std::to_string(active.size()) + " active objects carry " +
                           std::string(className) + " ('" + active[0]->path() + "', '" + active[1]->path() + "')");
    if (all.size() == 1) return *all.front();
    if (all.empty()) throw ConsoleError(name + ": no object carries " + std::string(className));
    throw ConsoleError(name + ": none of the " + std::to_string(all.size()) + " objects carrying " +
                       std::string(className) + " is active");
}

platform::Script& ConsoleContext::script(const platform::SceneObject& object, std::string_view className) {
    // Takes the first match in component order, whether or not the script is enabled.
    for (const auto& c : object.components())
        if (auto* s = dynamic_cast<platform::Script*>(c.get()); s && s->className() == className) return *s;
    throw ConsoleError("'" + object.path() + "' carries no " + std::string(className));
}

bool ConsoleContext::runFrames(long n) const {
    for (long i = 0; i < n; ++i) {
        // Checked before each step, so a signal that comes during one frame stops the next from
        // starting. A count of 0 or less runs nothing and returns true.
        if (platform::Signals::quitSignal() != 0) return false;
        step_();
    }
    return true;
}

std::vector<std::string> ConsoleContext::capture(std::string_view line) {
    std::vector<std::string> captured;
    // The old target is put back on both ways out. Otherwise out_ would keep pointing at the local
    // vector after it is gone, and the next print would write into it. Saving it also lets
    // captures nest.
    std::vector<std::string>* const saved = out_;
    out_ = &captured;
    try {
        console_.execute(line);
    } catch (...) {
        out_ = saved;
        throw;
    }
    out_ = saved;
    return captured;
}

}  // namespace app
