/*
 * Creates and finds materials; each has its own heap allocation, so references stay valid as the
 * list grows.
 */
#include "platform/render/Materials.h"

namespace platform {

Material& Materials::create(std::string name) {
    materials_.push_back(std::make_unique<Material>(std::move(name)));
    return *materials_.back();
}

Material* Materials::find(std::string_view name) const {
    for (const auto& m : materials_)
        if (m->name() == name) return m.get();
    return nullptr;
}

}  // namespace platform
