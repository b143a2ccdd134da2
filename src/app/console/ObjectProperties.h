#pragma once

namespace app {

class ConsoleRegistry;

// The properties every object has: active, ownActive, name, tag, position, localPosition, euler,
// localEuler and rotation.
void registerObjectProperties(ConsoleRegistry& registry);

}  // namespace app
