#include "app/HeadlessRunner.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <vector>

#include "app/CommandLine.h"
#include "app/ErrorLine.h"
#include "app/GameKeys.h"
#include "app/GameSetup.h"
#include "app/SaveNotice.h"
#include "app/console/Console.h"
#include "app/window/DriverControls.h"
#include "platform/engine/Engine.h"
#include "platform/system/Signals.h"

namespace app {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The whole script, read before anything starts, so a missing file changes nothing on disk. An
// editor's byte-order mark at the start is not part of the first command.
bool readLines(const std::string& file, std::vector<std::string>& lines) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    if (!lines.empty() && lines.front().starts_with(kByteOrderMark)) lines.front().erase(0, kByteOrderMark.size());
    return !in.bad();
}

}  // namespace

int HeadlessRunner::run(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const std::string& file = *commandLine.script;
    std::vector<std::string> lines;
    if (!readLines(file, lines)) {
        err << "devriye: " << ErrorLine::printable("cannot read script '" + file + "': " + std::strerror(errno))
            << '\n';
        return 1;
    }
    GameSetup setup;  // before the engine: the directory stays locked until the last save is done
    platform::Engine engine(platform::Engine::Options{.headless = true});
    // The screen a player's window of that size would give, so presses land where theirs would.
    if (commandLine.width > 0) engine.system().setScreenSize(commandLine.width, commandLine.height);
    if (const std::string problem = setup.prepare(engine, commandLine, err); !problem.empty()) {
        err << "devriye: " << ErrorLine::printable(problem) << '\n';
        return 1;
    }
    SaveNotice notice;
    notice.report(engine.prefs(), err);
    Console console(engine);
    DriverControls driver(false);
    GameKeys keys(engine, driver);
    keys.registerCommand(console.registry());
    int code = 0;
    for (std::size_t i = 0; i < lines.size() && platform::Signals::quitSignal() == 0; ++i) {
        const Console::Reply reply = console.run(lines[i]);
        for (const std::string& line : reply.lines) out << line << '\n';
        out.flush();
        notice.report(engine.prefs(), err);
        if (!reply.ok()) {
            err << ErrorLine::printable(file + ':' + std::to_string(i + 1) + ": ") << reply.error << '\n';
            code = 1;
            break;
        }
    }
    const int saved = GameSetup::finish(engine, err);
    return code != 0 ? code : saved;
}

}  // namespace app
