/*
 * Registers the general commands that scripts use to load scenes, run frames, query the engine and
 * check results. Most handlers check their argument count, ask the engine through the context and
 * print one value. expect ties them together: it runs another command through capture and compares
 * what that printed with a given value. A mismatch is thrown as ConsoleError, so a failed check
 * looks like any other failed command.
 */
#include "app/console/GameCommands.h"

#include "app/console/Console.h"
#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/ConsoleRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/replay/ReplayWatch.h"
#include "platform/scene/Scene.h"
#include "platform/system/Log.h"

namespace app {
namespace {

using Args = const ConsoleArgs&;

void load(ConsoleContext& c, Args a) {
    a.requireCount(1);
    platform::SceneManager& scenes = c.engine().scenes();
    // The name is checked before the replay is stopped, so a misspelt scene leaves a watched
    // replay running. The error lists the known names, separated by commas.
    if (!scenes.has(a[0])) {
        std::string known;
        for (const std::string& name : scenes.names()) known += (known.empty() ? "" : ", ") + name;
        throw ConsoleError("no scene named '" + std::string(a[0]) + "' (there are: " + known + ")");
    }
    c.engine().watch().stop();  // a replay being watched ends first, giving back the player's store
    scenes.loadNow(a[0]);
}

void frames(ConsoleContext& c, Args a) {
    a.requireCount(1);
    const int n = a.integer(0);
    if (n < 0) throw ConsoleError("frames wants a count of 0 or more, not " + std::to_string(n));
    // The result is ignored: a quit signal cuts the run short without making the command fail.
    c.runFrames(n);
}

// Time is spent in whole frames, rounded up: 0.5 runs 30 frames, while 0.02 runs 2, since one
// frame covers only about 0.0167. Zero runs none, and a quit signal ends the loop through
// runFrames.
void seconds(ConsoleContext& c, Args a) {
    a.requireCount(1);
    const float s = a.number(0);
    if (s < 0) throw ConsoleError("seconds wants 0 or more, not " + ConsoleFormat::number(s));
    // Counted by the frames run, not by the engine's clock, which a replay being watched sets
    // back to its run's. A hair of slack keeps 60 frames of a float 1/60 s counting as one second
    // instead of asking for a 61st frame.
    for (double ran = 0; ran < s - 1e-6 && c.runFrames(1);) ran += Console::kHeadlessFrame;
}

void findTag(ConsoleContext& c, Args a) {
    a.requireCount(2);
    if (a[0] != "tag") a.usageError();
    const platform::SceneObject* found = c.scene().findWithTag(a[1]);
    // No match is an answer and not an error, so a script can check that a tag is absent with
    // "expect find tag X == none".
    c.print(found ? found->path() : "none");
}

// VALUE is the rest of the line after "== "; a line ending in " ==" expects the empty text.
void expect(ConsoleContext& c, Args a) {
    const std::string_view line = a.rest(0);
    // The first " == " splits the line, so the value may contain another: "a == b == c" runs "a"
    // and expects "b == c".
    std::size_t split = line.find(" == ");
    std::string_view expected;
    if (split != std::string_view::npos) {
        expected = line.substr(split + 4);
    } else if (line.ends_with(" ==")) {
        // Cuts off the three characters of " ==" and leaves expected empty.
        split = line.size() - 3;
    } else {
        a.usageError();
    }
    const std::string_view command = line.substr(0, split);
    // An error in the inner command is not caught here; it ends expect with that command's own
    // message.
    const std::vector<std::string> printed = c.capture(command);
    if (printed.size() > 1)
        throw ConsoleError("'" + std::string(command) + "' printed " + std::to_string(printed.size()) +
                           " lines; expect compares one");
    // A command that prints nothing counts as printing the empty text, so it satisfies a line
    // ending in " ==".
    const std::string got = printed.empty() ? std::string() : printed.front();
    if (!ConsoleFormat::matches(got, expected))
        throw ConsoleError("expected '" + std::string(command) + "' to print '" + std::string(expected) +
                           "' but it printed '" + got + "'");
}

}  // namespace

void registerGameCommands(ConsoleRegistry& r) {
    r.addCommand("seed", "seed N", [](ConsoleContext& c, Args a) {
        a.requireCount(1);
        // A negative seed wraps around in the cast: -1 becomes 18446744073709551615. The same
        // number still gives the same seed each time.
        c.engine().random().seed(static_cast<std::uint64_t>(a.integer(0)));
    });
    r.addCommand("load", "load SCENE", load);
    r.addCommand("frames", "frames N", frames);
    r.addCommand("seconds", "seconds S", seconds);
    // Asks the scene manager for the name instead of calling c.scene(), which would throw before
    // the first load; here that state prints "none".
    r.addCommand("scene", "scene", [](ConsoleContext& c, Args a) {
        a.requireCount(0);
        const std::string& name = c.engine().scenes().runningName();
        c.print(name.empty() ? "none" : name);
    });
    r.addCommand("timescale", "timescale", [](ConsoleContext& c, Args a) {
        a.requireCount(0);
        c.print(ConsoleFormat::number(c.engine().time().timeScale()));
    });
    r.addCommand("listener", "listener", [](ConsoleContext& c, Args a) {
        a.requireCount(0);
        c.print(ConsoleFormat::number(c.engine().listenerVolume()));
    });
    r.addCommand("screen", "screen", [](ConsoleContext& c, Args a) {
        a.requireCount(0);
        const platform::System& sys = c.engine().system();
        c.print(std::to_string(sys.screenWidth()) + " " + std::to_string(sys.screenHeight()));
    });
    r.addCommand("find", "find tag TAG", findTag);
    r.addCommand("links", "links", [](ConsoleContext& c, Args a) {
        a.requireCount(0);
        // Prints one line per link, so with no links it prints nothing. Under expect, two or more
        // links are an error because it compares a single line.
        for (std::string& link : c.engine().system().takeOpenedLinks()) c.print(std::move(link));
    });
    r.addCommand("log", "log", [](ConsoleContext& c, Args a) {
        a.requireCount(0);
        for (std::string& line : platform::Log::takeNew()) c.print(std::move(line));
    });
    r.addCommand("expect", "expect COMMAND == VALUE", expect);
    // Keeps the name registered so that a headless script is told the reason instead of "unknown
    // command". A host with a window replaces this entry by adding the same name again.
    r.addCommand("screenshot", "screenshot FILE.png", [](ConsoleContext&, Args) {
        throw ConsoleError("screenshot needs the window; this run is headless");
    });
}

}  // namespace app
