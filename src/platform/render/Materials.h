#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/SceneSystem.h"

namespace platform {

class Scene;

// A scene's materials. They live as long as the scene, outliving every object.
class Materials final : public SceneSystem {
public:
    explicit Materials(Scene&) {}

    // A new material; names need not be unique.
    Material& create(std::string name);
    // The first material created with that name, or nullptr.
    Material* find(std::string_view name) const;

private:
    std::vector<std::unique_ptr<Material>> materials_;
};

}  // namespace platform
