#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneSystem.h"
#include "platform/time/Sequence.h"

namespace platform {

class Script;

// One loaded scene: its objects, its scripts in scene order, its timed sequences and its
// per-scene systems (physics). A scene is built first with no hook running, then goes live.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // A new root object (active unless switched off).
    SceneObject& create(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

    // The game's lookups: only objects active in the hierarchy are found.
    SceneObject* find(std::string_view path) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // The inspector's lookup: found whether active or not.
    SceneObject* findAny(std::string_view path) const;

    // Visits every object in scene order (parents before children), active or not.
    template <class F>
    void forEachObject(F&& f) const {
        for (const auto& r : roots_) visit(*r, f);
    }

    // A per-scene system, created on first use.
    template <class T>
    T& system() {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        systems_.push_back(std::make_unique<T>(*this));
        return static_cast<T&>(*systems_.back());
    }
    template <class T>
    T* findSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    bool isLive() const { return live_; }
    // Wakes and activates every active object, in scene order. Called once, by the loader.
    void goLive();
    // Deactivates and removes everything, as an unload does. Called once, by the loader.
    void shutDown();
    // True while shutDown runs: components leaving then are not leaving a running game (physics
    // sends no trigger exits for them).
    bool isShuttingDown() const { return shuttingDown_; }

    // Frame phases, in the order the engine runs them.
    void runPendingStarts();
    void physicsStep(float dt);
    void frameUpdate();
    void resumeSequences(const SequenceScheduler::Clock& clock) { sequences_.resumeDue(clock); }
    void followFrame();
    void guiPass();
    void processDestroys();

    SequenceScheduler& sequences() { return sequences_; }
    SequenceScheduler::Clock sequenceClock() const;

    const std::vector<Script*>& scripts() const { return scripts_; }
    // How many scripts have joined the scene so far: a cache of its scripts is stale once it grows.
    std::uint64_t scriptsAdded() const { return scriptsAdded_; }

    // The objects with a watched transform (Transform::watch) whose world pose changed since the
    // last call, each once, in the order they changed; destroyed ones are left out.
    void takeMoved(std::vector<SceneObject*>& into);

private:
    friend class SceneObject;
    friend class Script;
    template <class F>
    static void visit(SceneObject& o, F& f) {
        f(o);
        for (const auto& c : o.children()) visit(*c, f);
    }
    SceneObject* lookup(std::string_view path, bool activeOnly) const;
    void registerScript(Script& s) {
        scripts_.push_back(&s);
        ++scriptsAdded_;
    }
    void unregisterScript(Script& s);
    void queueStart(Script& s) { pendingStarts_.push_back(&s); }
    void queueDestroy(SceneObject& o) { destroyQueue_.push_back(Ref<SceneObject>(o)); }
    friend class Transform;
    void queueMoved(SceneObject& o) { moved_.push_back(Ref<SceneObject>(o)); }
    template <class Hook>
    void dispatch(Hook hook);

    std::string name_;
    int buildIndex_;
    bool live_ = false;
    bool shuttingDown_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Roots by name, in scene order, so a path lookup does not walk every root.
    std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>> rootsByName_;
    std::vector<Script*> scripts_;  // scene order; null where a script was removed
    bool scriptsHaveGaps_ = false;
    std::uint64_t scriptsAdded_ = 0;
    std::vector<Script*> pendingStarts_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<SceneObject>> moved_;
    SequenceScheduler sequences_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
};

}  // namespace platform
