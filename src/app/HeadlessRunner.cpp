#include "app/HeadlessRunner.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameKeys.h"
#include "app/GameSetup.h"
#include "app/console/Console.h"
#include "app/window/DriverControls.h"
#include "platform/engine/Engine.h"

namespace app {
namespace {

// The whole script, read before anything starts, so a missing file changes nothing on disk.
bool readLines(const std::string& file, std::vector<std::string>& lines) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    return !in.bad();
}

}  // namespace

int HeadlessRunner::run(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const std::string& file = *commandLine.script;
    std::vector<std::string> lines;
    if (!readLines(file, lines)) {
        err << "devriye: cannot read script '" << file << "': " << std::strerror(errno) << '\n';
        return 1;
    }
    platform::Engine engine(platform::Engine::Options{.headless = true});
    if (const std::string problem = GameSetup::prepare(engine, commandLine.dataDir); !problem.empty()) {
        err << "devriye: " << problem << '\n';
        return 1;
    }
    Console console(engine);
    DriverControls driver(false);
    GameKeys keys(engine, driver);
    keys.registerCommand(console.registry());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Console::Reply reply = console.run(lines[i]);
        for (const std::string& line : reply.lines) out << line << '\n';
        out.flush();
        if (!reply.ok()) {
            err << file << ':' << i + 1 << ": " << reply.error << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace app
