#pragma once

namespace app {

class ConsoleRegistry;

// The properties of an object's parts: text, color, clickable, value, volume, pitch, playing
// and far.
void registerPartProperties(ConsoleRegistry& registry);

}  // namespace app
