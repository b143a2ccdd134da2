#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;

// A node of a scene. Names have no spaces and no "/". An object is active in the hierarchy when
// its own flag and every ancestor's are set; only then do its components take part.
class SceneObject final : public Handled {
public:
    SceneObject(Scene& scene, std::string name, SceneObject* parent);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return ownActive_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Sets the object's own flag. Components that become active wake and activate inside this
    // call, parents before children; those that stop being active are deactivated likewise.
    void setActive(bool on);

    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    // The path from its root, parts joined by "/".
    std::string path() const;

    // Creates a child (built active unless the builder switches it off).
    SceneObject& addChild(std::string name);

    // A descendant by relative path ("Lights/SolFren"), active or not; nullptr if none.
    SceneObject* child(std::string_view relativePath) const;

    // Adds a component. Build-time use is the norm; on a live active object it activates at once.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }

    // The first component of type T (or derived), or nullptr.
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // The first component of type T on this object or its descendants, active or not.
    template <class T>
    T* getInChildren() const {
        if (T* t = get<T>()) return t;
        for (const auto& ch : children_)
            if (T* t = ch->getInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Queues the object and its children for destruction at the end of the frame.
    void destroy();
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    friend class Component;
    friend Handled& standIn(const std::type_info& type, Handled* (*make)());
    void attach(std::unique_ptr<Component> c);
    void propagateActivation(bool active);
    // Scene start: activates the components of this subtree where it is active, in scene order.
    void activateLiveTree();
    void activateComponent(Component& c);
    void deactivateComponent(Component& c);
    void removeAllComponents();
    bool inRemoval() const;

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    SceneObject* parent_;
    Transform transform_;
    bool ownActive_ = true;
    bool activeInHierarchy_;
    bool destroyPending_ = false;
    bool removing_ = false;  // its components are being removed: it is on its way out
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
