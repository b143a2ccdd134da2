/*
 * Keeps the object tree and decides when components take part. Switching an object or component
 * stores its flag first, then, in a live scene, calls the component's hooks through
 * activateComponent and deactivateComponent. Those hooks can re-enter this code, so loops walk by
 * index and re-read sizes and flags, and the live and removed marks stop a component from being
 * activated twice or after its removal.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "platform/scene/Contact.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Script.h"

namespace platform {

const std::string& Contact::tag() const { return object->tag(); }
const std::string& Contact::name() const { return object->name(); }

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before the scene is live, or under an inactive object, only the flag changes; a later
    // activation reads it.
    if (!object_->scene().isLive() || !object_->activeInHierarchy()) return;
    if (on) object_->activateComponent(*this);
    else object_->deactivateComponent(*this);
}

SceneObject::SceneObject(Scene& scene, std::string name, SceneObject* parent)
    : scene_(scene),
      name_(std::move(name)),
      parent_(parent),
      transform_(*this),
      activeInHierarchy_(parent ? parent->activeInHierarchy_ : true) {
    assert(name_.find('/') == std::string::npos && "object names cannot contain '/'");
}

SceneObject::~SceneObject() = default;

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

SceneObject& SceneObject::addChild(std::string name) {
    children_.push_back(std::make_unique<SceneObject>(scene_, std::move(name), this));
    return *children_.back();
}

// Takes one name per turn: "Lights/SolFren" matches "Lights", then looks for "SolFren" among its
// children. An empty path gives this object. Among siblings of the same name only the first is
// searched, with no backtracking.
SceneObject* SceneObject::child(std::string_view rel) const {
    const SceneObject* at = this;
    while (!rel.empty()) {
        const std::size_t slash = rel.find('/');
        const std::string_view part = rel.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        rel = slash == std::string_view::npos ? std::string_view{} : rel.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    Component& comp = *c;
    comp.object_ = this;
    components_.push_back(std::move(c));
    if (inRemoval()) {
        comp.removed_ = true;  // goes with the tree it was added to, having never taken part
        return;
    }
    // Registered before activation, so the script is already in the scene's list when its first
    // hooks run.
    if (auto* s = dynamic_cast<Script*>(&comp)) scene_.registerScript(*s);
    if (scene_.isLive() && activeInHierarchy_ && comp.enabled_) activateComponent(comp);
}

void SceneObject::activateComponent(Component& c) {
    if (c.live_ || c.removed_) return;
    // Marked before the hook, so a nested call for the same component returns early.
    c.live_ = true;
    c.onActivated();
}

void SceneObject::deactivateComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    c.onDeactivated();
}

void SceneObject::setActive(bool on) {
    if (ownActive_ == on) return;
    ownActive_ = on;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    // Under an inactive parent only the own flag is kept; propagateActivation applies it once the
    // parent becomes active.
    if (parentActive && activeInHierarchy_ != on) propagateActivation(on);
}

void SceneObject::propagateActivation(bool active) {
    activeInHierarchy_ = active;
    if (scene_.isLive()) {
        // Hooks may add components or flip this object again; walk by index and re-check.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            // A hook that flipped this object has already run its own full pass, so going on would
            // undo the newer state.
            if (activeInHierarchy_ != active) return;
            Component& c = *components_[i];
            if (!c.enabled_) continue;
            if (active) activateComponent(c);
            else deactivateComponent(c);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy_ != active) return;
        SceneObject& ch = *children_[i];
        // A child switched off itself stays inactive along with its whole subtree. One added by a
        // hook above already took this object's state and is skipped.
        if (ch.ownActive_ && ch.activeInHierarchy_ != active) ch.propagateActivation(active);
    }
}

// The hierarchy flags were settled during the build, so this only runs hooks, an object's own
// components before its children's.
void SceneObject::activateLiveTree() {
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
        if (components_[i]->enabled_) activateComponent(*components_[i]);
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_; ++i)
        if (children_[i]->activeInHierarchy_) children_[i]->activateLiveTree();
}

void SceneObject::destroy() {
    if (destroyPending_) return;
    destroyPending_ = true;
    scene_.queueDestroy(*this);
}

// Checks the ancestors too, because a parent is marked before its children are reached: a child
// still waiting its turn already counts as leaving.
bool SceneObject::inRemoval() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->removing_) return true;
    return false;
}

void SceneObject::removeAllComponents() {
    // Hooks below may switch parts of this tree on again or add to it: what was removed stays
    // out (see activateComponent), and what is added to a tree in removal never takes part.
    removing_ = true;
    // Children go first, so a parent's components are still in place while those below are
    // removed.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->removeAllComponents();
    // Every component here is deactivated before the first is removed.
    for (std::size_t i = 0; i < components_.size(); ++i) deactivateComponent(*components_[i]);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Skips components attached during the removal, which attach marked as removed and never
        // registered.
        if (c.removed_) continue;
        deactivateComponent(c);  // switched on again by a hook since the pass above
        // Set before onRemoved, so a hook that enables the component again cannot bring it back.
        c.removed_ = true;
        c.onRemoved();
        if (auto* s = dynamic_cast<Script*>(&c)) scene_.unregisterScript(*s);
    }
}

}  // namespace platform
