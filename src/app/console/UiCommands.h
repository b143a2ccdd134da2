#pragma once

namespace app {

class ConsoleRegistry;

// The player's pointer and keyboard on the UI: press, click, down, up, drag and type. Each acts
// as a player would: only on an active element, and a button only while it is clickable.
void registerUiCommands(ConsoleRegistry& registry);

}  // namespace app
