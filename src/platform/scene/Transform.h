#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

class SceneObject;

enum class Space { Self, World };

// Where an object is. Local values are relative to the parent. World values are cached: worked
// out on the first read after this transform or an ancestor changed, and reused until the next
// change, which marks the whole subtree below it stale. Angles are degrees; an Euler triple
// (x, y, z) is applied about z first, then x, then y. +y is up and an unrotated object faces +z.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 p) {
        localPosition_ = p;
        touch();
    }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat q) {
        localRotation_ = glm::normalize(q);
        touch();
    }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 s) {
        localScale_ = s;
        touch();
    }
    glm::vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(quatFromEuler(degrees)); }

    glm::vec3 position() const { return world().position; }
    void setPosition(glm::vec3 world);
    glm::quat rotation() const { return world().rotation; }
    void setRotation(glm::quat q);
    glm::vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(glm::vec3 degrees) { setRotation(quatFromEuler(degrees)); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Turns by an Euler triple about the object's own axes (Space::Self) or the world's.
    void rotate(glm::vec3 degrees, Space space = Space::Self);
    // Moves along the object's own axes (Space::Self) or the world's.
    void translate(glm::vec3 delta, Space space = Space::Self);
    // Faces +z at the target with +y as near to worldUp as the direction allows.
    void lookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    // Local-to-world matrix including scale.
    const glm::mat4& localToWorld() const { return world().matrix; }
    glm::vec3 transformPoint(glm::vec3 local) const { return glm::vec3(localToWorld() * glm::vec4(local, 1)); }
    glm::vec3 inverseTransformPoint(glm::vec3 world) const { return glm::vec3(worldToLocal() * glm::vec4(world, 1)); }

    // Bumped on every write to this transform; physics compares it to notice a script's teleport.
    std::uint32_t changeCount() const { return changeCount_; }

    // For the physics world: while watched, a change of this transform's world pose (its own
    // write or an ancestor's) puts its object on the scene's moved list (Scene::takeMoved), once
    // until it is taken. Watches count, so two watchers may share an object.
    void watch();
    void unwatch() { --watchers_; }

    static glm::quat quatFromEuler(glm::vec3 degrees);
    // The rotation that faces `direction` (its +z along it) with +y as near `worldUp` as it goes.
    static glm::quat lookRotation(glm::vec3 direction, glm::vec3 worldUp = glm::vec3(0, 1, 0));
    // Each angle in [0, 360).
    static glm::vec3 eulerFromQuat(glm::quat q);

private:
    friend class Scene;
    struct World {
        glm::mat4 matrix{1.0f};
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::mat4 inverse{1.0f};
        bool stale = true;
        bool inverseStale = true;
    };

    void touch() {
        ++changeCount_;
        markStale();
    }
    // Stale and its subtree with it. A stale transform's descendants are all stale and its
    // watched ones all queued, so the walk stops at one already stale.
    void markStale();
    const World& world() const {
        if (world_.stale) refresh();
        return world_;
    }
    void refresh() const;
    const glm::mat4& worldToLocal() const;
    glm::quat parentRotation() const;

    SceneObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint32_t changeCount_ = 0;
    std::uint16_t watchers_ = 0;
    bool queued_ = false;  // on the scene's moved list
    mutable World world_;
};

}  // namespace platform
