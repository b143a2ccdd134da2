#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class Scene;
class SceneObject;
class Script;
}  // namespace platform

namespace app {

class Console;
class ConsoleRegistry;

// What a command handler works with: the engine, the running scene, objects by console PATH,
// frames, and the lines it prints.
class ConsoleContext {
public:
    using FrameStep = std::function<void()>;

    ConsoleContext(Console& console, platform::Engine& engine, FrameStep step);

    platform::Engine& engine() const { return engine_; }
    const ConsoleRegistry& registry() const;
    // The running scene; throws when none is loaded yet.
    platform::Scene& scene() const;

    // The object at a console PATH, active or not: a path from a root ("Props/Crate/Lid"), or
    // "@Script" for the object carrying that script (the only active one, else the only one).
    platform::SceneObject& object(std::string_view path) const;
    // The first script of that class on the object; throws naming both when there is none.
    static platform::Script& script(const platform::SceneObject& object, std::string_view className);

    // Runs n frames the way this console's host does (headless: 1/60 s of unscaled time each).
    // Stops early, returning false, once a quit signal has come (see platform::Signals), so a
    // long `frames` or `seconds` does not hold up the exit save.
    bool runFrames(long n) const;

    // Prints one value line.
    void print(std::string line) { out_->push_back(std::move(line)); }
    // Runs a console line and returns what it printed instead of printing it (for `expect`).
    std::vector<std::string> capture(std::string_view line);
    // Redirects print() into `lines` (the console does this around each command).
    void setOutput(std::vector<std::string>& lines) { out_ = &lines; }

private:
    platform::SceneObject& objectWithScript(std::string_view className) const;

    Console& console_;
    platform::Engine& engine_;
    FrameStep step_;
    std::vector<std::string>* out_ = nullptr;
};

}  // namespace app
