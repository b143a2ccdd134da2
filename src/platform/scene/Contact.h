#pragma once
#include <string>

namespace platform {

class Collider;
class SceneObject;

// What a trigger or collision callback is told about the other side. The pointers are valid for
// the duration of the callback only; keep a Ref if you need them later.
struct Contact {
    Collider* collider = nullptr;   // the other collider
    SceneObject* object = nullptr;  // the object the other collider sits on
    const std::string& tag() const;
    const std::string& name() const;
};

}  // namespace platform
