/*
 * Turns the command line into one of several ways to run and returns the exit status. A parse
 * error gives 2, and a request for help or the version gives 0, both before any game starts.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ErrorLine.h"
#include "app/HeadlessRunner.h"
#include "app/ReplayRunner.h"
#include "app/window/WindowedGame.h"
#include "platform/system/Signals.h"

int main(int argc, char** argv) {
    platform::Signals::install();
    const app::CommandLine commandLine = app::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!commandLine.error.empty()) {
        std::cerr << "devriye: " << app::ErrorLine::printable(commandLine.error) << '\n';
        return 2;
    }
    if (commandLine.help) {
        std::cout << app::CommandLine::usage();
        return 0;
    }
    if (commandLine.version) {
        std::cout << "devriye " << app::CommandLine::versionText() << '\n';
        return 0;
    }
    // Replay is tested before headless, so a command line with both set replays.
    if (commandLine.replay) return app::ReplayRunner::run(commandLine, std::cout, std::cerr);
    if (commandLine.headless) return app::HeadlessRunner::run(commandLine, std::cout, std::cerr);
    return app::runWindowed(commandLine);
}
