#pragma once

namespace app {

class ConsoleRegistry;

// The key bindings from the console, as the controls panel changes them:
//   bind CONTEXT ACTION[.2] KEYNAME   puts a key (by the name `key` takes) in an action's first or
//                                     second place; refused, naming the holder, when another
//                                     action of the context has it
//   bind CONTEXT ACTION.pad BUTTON    the same for an action's pad button (a name `pad` takes)
//   bindings [CONTEXT[.ACTION[.2]]]   prints the keys: every action's as "context.action: K1, K2",
//                                     a context's as "action: K1, K2", one action's as "K1, K2",
//                                     one place's as its key; "-" for none
//   bindings CONTEXT.ACTION.pad       prints its pad button as `pad` takes it ("x"), "-" for none
void registerKeyCommands(ConsoleRegistry& registry);

}  // namespace app
