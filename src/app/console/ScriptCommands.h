#pragma once

namespace app {

class ConsoleRegistry;

// call PATH Script.Operation, set PATH Script.field VALUE, and get PATH PROPERTY with its
// forms `enabled Script`, `field Script.field` and `ref Script.field PROPERTY`.
void registerScriptCommands(ConsoleRegistry& registry);

}  // namespace app
