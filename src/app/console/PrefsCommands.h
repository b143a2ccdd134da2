#pragma once

namespace app {

class ConsoleRegistry;

// prefs clear, prefs set KEY int|float|text VALUE, prefs get KEY.
void registerPrefsCommands(ConsoleRegistry& registry);

}  // namespace app
