#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/scene/Handle.h"

namespace platform {

// A look shared by every renderer that uses it: named colour properties ("_Color" is the main
// colour) and an optional procedural texture. Owned by its scene's Materials; scripts hold
// Ref<Material>. A colour never set reads opaque white.
class Material final : public Handled {
public:
    static constexpr std::string_view kMainColor = "_Color";

    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    glm::vec4 color() const { return color(kMainColor); }
    void setColor(glm::vec4 c) { setColor(kMainColor, c); }
    glm::vec4 color(std::string_view property) const;
    void setColor(std::string_view property, glm::vec4 c);
    bool hasColor(std::string_view property) const;

    // Drawn blended, after the opaque ones, while the main colour's alpha is below 1.
    bool transparent() const { return color().a < 1; }

    // Catches the sun's highlight (paint, chrome). Plain surfaces leave it off and shade cheaper.
    bool glossy = false;
    std::string texture;  // a procedural texture ("asphalt", "windows", "checker", "parkingBay"); empty = plain

private:
    std::string name_;
    std::vector<std::pair<std::string, glm::vec4>> colors_;  // few per material
};

}  // namespace platform
