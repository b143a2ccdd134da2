/*
 * Keeps commands and properties in two maps by name, where a later registration overwrites an
 * earlier one. Lookups return a pointer into the map, or null for an unknown name, which the
 * caller has to handle.
 */
#include "app/console/ConsoleRegistry.h"

#include "app/console/ConsoleError.h"

namespace app {

platform::SceneObject& PropertyTarget::object() const {
    // Properties that need an object rely on this throw instead of testing owner themselves.
    if (!owner) throw ConsoleError("a material is no object: it has a colour and nothing else");
    return *owner;
}

void ConsoleRegistry::addCommand(std::string name, std::string usage, Command run) {
    commands_[std::move(name)] = {std::move(usage), std::move(run)};
}

void ConsoleRegistry::addProperty(std::string name, Property read) { properties_[std::move(name)] = std::move(read); }

const ConsoleRegistry::CommandEntry* ConsoleRegistry::command(std::string_view name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

const ConsoleRegistry::Property* ConsoleRegistry::property(std::string_view name) const {
    const auto it = properties_.find(name);
    return it == properties_.end() ? nullptr : &it->second;
}

}  // namespace app
