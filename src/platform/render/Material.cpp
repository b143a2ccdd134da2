/*
 * Looks up a material's colours by name in a short list, scanned in order on each call.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace platform {

glm::vec4 Material::color(std::string_view property) const {
    for (const auto& [name, c] : colors_)
        if (name == property) return c;
    return {1, 1, 1, 1};
}

void Material::setColor(std::string_view property, glm::vec4 c) {
    for (auto& [name, value] : colors_)
        if (name == property) {
            // Overwriting in place keeps one entry per name, so color() and hasColor() can stop at
            // the first match.
            value = c;
            return;
        }
    colors_.emplace_back(std::string(property), c);
}

bool Material::hasColor(std::string_view property) const {
    return std::ranges::any_of(colors_, [&](const auto& entry) { return entry.first == property; });
}

}  // namespace platform
