#pragma once
#include "platform/scene/Handle.h"

namespace platform {

class Scene;
class SceneObject;
class Transform;

// Something attached to a scene object: a script, a collider, a camera, a UI element... The
// object owns it and destroys it with itself.
class Component : public Handled {
public:
    ~Component() override = default;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    // A disabled component takes part in nothing; enabling it on an active object activates it.
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Component() = default;

    // The component starts taking part (its object became active in the hierarchy while it was
    // enabled, or it was enabled on such an object). Runs inside the call that caused it.
    virtual void onActivated() {}
    // The reverse of onActivated; also runs before the component is destroyed if it was active.
    virtual void onDeactivated() {}
    // The component is about to be destroyed (end of frame, or its scene is being unloaded).
    virtual void onRemoved() {}

private:
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;     // onActivated ran and onDeactivated has not
    bool removed_ = false;  // onRemoved ran: it never takes part again
};

}  // namespace platform
