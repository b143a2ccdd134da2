/*
 * Turns one line of text into a command call and its result into a Reply. The constructor fills
 * the registry; after that run points the context's output at a fresh reply and execute finds the
 * command word, looks it up and hands the handler the rest of the line. Handlers print through the
 * context and fail by throwing ConsoleError, which run catches here. ConsoleContext::capture
 * enters at execute instead, so errors in a captured line reach the outer command.
 */
#include "app/console/Console.h"

#include "app/ErrorLine.h"
#include "app/console/AutopilotCommands.h"
#include "app/console/CarCommands.h"
#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleError.h"
#include "app/console/GameCommands.h"
#include "app/console/KeyCommands.h"
#include "app/console/ObjectProperties.h"
#include "app/console/PartProperties.h"
#include "app/console/PrefsCommands.h"
#include "app/console/ReplayCommands.h"
#include "app/console/ScriptCommands.h"
#include "app/console/UiCommands.h"
#include "app/console/WalkCommands.h"
#include "platform/engine/Engine.h"
#include "platform/replay/ReplayWatch.h"

namespace app {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A frame of kHeadlessFrame; while a replay is watched, a frame of it.
ConsoleContext::FrameStep headlessFrame(platform::Engine& engine) {
    return [&engine] { engine.watch().frame(Console::kHeadlessFrame); };
}

}  // namespace

// The context gets *this before construction is finished, which works because its constructor only
// stores the reference. Adding a name again replaces its entry, so the order of these calls
// decides which module wins a shared name.
Console::Console(platform::Engine& engine, ConsoleContext::FrameStep step)
    : context_(*this, engine, step ? std::move(step) : headlessFrame(engine)) {
    registerGameCommands(registry_);
    registerPrefsCommands(registry_);
    registerScriptCommands(registry_);
    registerObjectProperties(registry_);
    registerPartProperties(registry_);
    registerUiCommands(registry_);
    registerCarCommands(registry_);
    registerAutopilotCommands(registry_);
    registerWalkCommands(registry_);
    registerKeyCommands(registry_);
    registerReplayCommands(registry_);
}

Console::Reply Console::run(std::string_view line) {
    Reply reply;
    context_.setOutput(reply.lines);
    try {
        execute(line);
    } catch (const ConsoleError& e) {
        // A failed command reports its error alone: lines it printed before throwing are dropped.
        // Other exception types pass through to the caller.
        reply.lines.clear();
        reply.error = ErrorLine::printable(e.message());
    }
    return reply;
}

void Console::execute(std::string_view line) {
    // A file written on another system ends its lines in "\r\n"; the '\r' belongs to the break.
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::size_t begin = 0;
    while (begin < line.size() && isBlank(line[begin])) ++begin;
    if (begin == line.size() || line[begin] == '#') return;
    // For "load  City" the word is [0, 4) and the arguments start at 5, so the second blank stays
    // in them for rest(0).
    std::size_t end = begin;
    while (end < line.size() && !isBlank(line[end])) ++end;
    const std::string_view name = line.substr(begin, end - begin);
    const ConsoleRegistry::CommandEntry* command = registry_.command(name);
    if (!command) throw ConsoleError("unknown command '" + std::string(name) + "'");
    // The arguments start after the one separator that ends the command word.
    const std::string_view args = end < line.size() ? line.substr(end + 1) : std::string_view{};
    command->run(context_, ConsoleArgs(args, command->usage));
}

}  // namespace app
