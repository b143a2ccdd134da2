#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleRegistry.h"

namespace platform {
class Engine;
}

namespace app {

// The game's console: one line in, the lines it prints or one error line out. The headless
// runner feeds it a script; the window's overlay feeds it what the player types. Blank lines and
// lines whose first non-blank character is '#' do nothing.
class Console {
public:
    struct Reply {
        std::vector<std::string> lines;  // what the command printed, one value per line
        std::string error;               // empty when the line succeeded; printable (see ErrorLine)
        bool ok() const { return error.empty(); }
    };

    // `step` runs one frame for `frames` and `seconds`; by default it advances the engine by
    // kHeadlessFrame of unscaled time. Registers every module's commands.
    explicit Console(platform::Engine& engine, ConsoleContext::FrameStep step = {});
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    static constexpr float kHeadlessFrame = 1.0f / 60;

    Reply run(std::string_view line);

    // For hosts that add or replace commands (the window's `screenshot`).
    ConsoleRegistry& registry() { return registry_; }
    const ConsoleRegistry& registry() const { return registry_; }

private:
    friend class ConsoleContext;
    // Runs one line; throws ConsoleError.
    void execute(std::string_view line);

    ConsoleRegistry registry_;
    ConsoleContext context_;
};

}  // namespace app
