/*
 * Holds a scene's object tree and drives its scripts and systems through physics steps and frames.
 * Objects hang from roots_, and an index by name beside it serves lookup(). goLive() activates the
 * tree; physicsStep(), frameUpdate(), followFrame() and guiPass() then send their hooks to the
 * registered scripts through dispatch(). Since hooks may change what is being walked, an
 * unregistered script leaves a null gap, while starts and destroys wait in queues that are drained
 * in batches.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/scene/Script.h"

namespace platform {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    if (live_) shutDown();
    // Objects go before the systems, so component destructors run while the systems still exist.
    roots_.clear();
    systems_.clear();
}

SceneObject& Scene::create(std::string name) {
    roots_.push_back(std::make_unique<SceneObject>(*this, std::move(name), nullptr));
    SceneObject& root = *roots_.back();
    // Appended in creation order, so among roots sharing a name lookup() tries the oldest first.
    rootsByName_[root.name()].push_back(&root);
    return root;
}

SceneObject* Scene::lookup(std::string_view path, bool activeOnly) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/Car/Body/Wheel" has lost its leading slash by now: rootName becomes "Car" and rest
    // "Body/Wheel". Plain "Car" leaves rest empty, and the root itself is the answer.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const auto named = rootsByName_.find(rootName);
    if (named == rootsByName_.end()) return nullptr;
    for (SceneObject* r : named->second) {
        if (activeOnly && !r->activeInHierarchy()) continue;
        SceneObject* o = rest.empty() ? r : r->child(rest);
        // Several roots may share a name; the first that leads to the path wins.
        if (o && (!activeOnly || o->activeInHierarchy())) return o;
    }
    return nullptr;
}

SceneObject* Scene::find(std::string_view path) const { return lookup(path, true); }
SceneObject* Scene::findAny(std::string_view path) const { return lookup(path, false); }

namespace {
SceneObject* firstWithTag(SceneObject& o, std::string_view tag) {
    // Depth first, parent before children. An inactive object ends the search of its whole branch,
    // as nothing below it can be active in the hierarchy.
    if (!o.activeInHierarchy()) return nullptr;
    if (o.tag() == tag) return &o;
    for (const auto& c : o.children())
        if (SceneObject* f = firstWithTag(*c, tag)) return f;
    return nullptr;
}
}  // namespace

SceneObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& r : roots_)
        if (SceneObject* f = firstWithTag(*r, tag)) return f;
    return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    forEachObject([&](SceneObject& o) {
        if (o.activeInHierarchy() && o.tag() == tag) out.push_back(&o);
    });
    return out;
}

void Scene::goLive() {
    live_ = true;
    // Every active object in scene order: parents before children, components in order.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        // Stays valid if a hook creates a root and roots_ reallocates, because the vector holds
        // pointers to the objects.
        SceneObject& r = *roots_[i];
        if (r.activeInHierarchy()) r.activateLiveTree();
    }
}

void Scene::shutDown() {
    if (!live_) return;
    shuttingDown_ = true;
    // By index: a removal hook may create roots, which are removed in turn.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->removeAllComponents();
    shuttingDown_ = false;
    live_ = false;
    // Starts still queued, including those queued by removal hooks, are dropped without running.
    pendingStarts_.clear();
}

// Entries are nulled instead of erased, so a dispatch() pass under way keeps its indexes;
// processDestroys() closes the gaps in scripts_ later.
void Scene::unregisterScript(Script& s) {
    auto it = std::find(scripts_.begin(), scripts_.end(), &s);
    if (it != scripts_.end()) {
        *it = nullptr;
        scriptsHaveGaps_ = true;
    }
    std::replace(pendingStarts_.begin(), pendingStarts_.end(), &s, static_cast<Script*>(nullptr));
}

void Scene::runPendingStarts() {
    // A start may activate more objects, queueing more starts: drain until nothing is pending.
    while (!pendingStarts_.empty()) {
        std::vector<Script*> batch;
        // Emptying the queue first lets a start add to pendingStarts_ without disturbing the batch
        // being walked; what it adds runs in the next round.
        batch.swap(pendingStarts_);
        for (Script* s : batch)
            if (s) s->runStartIfPending();
    }
}

template <class Hook>
void Scene::dispatch(Hook hook) {
    // Scripts added during the pass are not called until the next one.
    const std::size_t n = scripts_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Script* s = scripts_[i]) hook(*s);
}

void Scene::physicsStep(float dt) {
    // Starts queued earlier run before the step's hooks, and the scripts' hooks before the
    // systems, which therefore see what the scripts set for this step. The second drain covers
    // starts queued along the way.
    runPendingStarts();
    dispatch([](Script& s) { s.sendPhysicsStep(); });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->step(dt);
    runPendingStarts();
}

void Scene::frameUpdate() {
    runPendingStarts();
    dispatch([](Script& s) { s.sendFrame(); });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->frame();
}

void Scene::followFrame() {
    dispatch([](Script& s) { s.sendFollowFrame(); });
}

void Scene::guiPass() {
    dispatch([](Script& s) { s.sendGui(); });
}

void Scene::takeMoved(std::vector<SceneObject*>& into) {
    into.clear();
    for (const Ref<SceneObject>& ref : moved_) {
        SceneObject* o = ref.get();
        // Destroyed since it was queued, so it is left out.
        if (!o) continue;
        Transform& t = o->transform();
        t.queued_ = false;
        // Fresh again, so that its next change queues it anew.
        t.world();
        into.push_back(o);
    }
    moved_.clear();
}

SequenceScheduler::Clock Scene::sequenceClock() const {
    const Time& t = Engine::current().time();
    return {t.time(), t.unscaledTime(), t.frameCount()};
}

void Scene::processDestroys() {
    // Destroy hooks may queue more destroys; keep going until the queue stays empty.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<SceneObject>> batch;
        batch.swap(destroyQueue_);
        for (const Ref<SceneObject>& ref : batch) {
            SceneObject* o = ref.get();
            if (!o) continue;  // already gone with a destroyed ancestor
            // Hooks run while the object is still in the tree and in the name index.
            o->removeAllComponents();
            if (!o->parent_) {
                // Only roots are indexed by name. This must come before the erase below, which
                // destroys the object and with it the name used as key.
                auto& same = rootsByName_[o->name()];
                std::erase(same, o);
                if (same.empty()) rootsByName_.erase(o->name());
            }
            auto& siblings = o->parent_ ? o->parent_->children_ : roots_;
            // Searched after the hooks have run, as they may have changed the list. Erasing the
            // owning pointer also destroys the children, so their own entries in the batch then
            // read as empty.
            auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == o; });
            if (it != siblings.end()) siblings.erase(it);
        }
    }
    if (scriptsHaveGaps_) {
        scripts_.erase(std::remove(scripts_.begin(), scripts_.end(), nullptr), scripts_.end());
        scriptsHaveGaps_ = false;
    }
}

}  // namespace platform
