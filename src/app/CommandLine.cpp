/*
 * Turns the argument list into a CommandLine in three steps: "--flag=value" is split in two, a
 * loop then reads the flags left to right, and last come the checks on flags that need or exclude
 * each other. All steps share one error text, and the first problem found ends the work, so later
 * ones go unreported. The flag table serves the splitting and the spelling hints, while the loop
 * has its own chain of names, so a new flag belongs in both and in the usage text.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>
#include <string_view>

namespace app {
namespace {

// Each number must fill its side of the first 'x', so "1280x720x2" fails because the second number
// stops at the next 'x'. The outputs may be written even when this returns false: "100x100" stores
// both numbers, then fails the range, so callers must look at the result first.
bool parseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    const char* b = s.data();
    auto r1 = std::from_chars(b, b + x, w);
    auto r2 = std::from_chars(b + x + 1, b + s.size(), h);
    return r1.ec == std::errc{} && r1.ptr == b + x && r2.ec == std::errc{} && r2.ptr == b + s.size() && w >= 320 &&
           h >= 200 && w <= 16384 && h <= 16384;
}

struct KnownFlag {
    std::string_view name;
    int values;  // how many arguments follow it
};
// clang-format off
constexpr std::array<KnownFlag, 14> kFlags = {{
    {"--headless", 0}, {"--help", 0}, {"--version", 0}, {"--windowed", 0}, {"--fullscreen", 0}, {"--reset-options", 0},
    {"--script", 1}, {"--data-dir", 1}, {"--size", 1}, {"--screenshot-after", 2}, {"--render-scale", 1},
    {"--replay", 1}, {"--verify", 0}, {"-h", 0},
}};
// clang-format on

const KnownFlag* known(std::string_view name) {
    for (const KnownFlag& f : kFlags)
        if (f.name == name) return &f;
    return nullptr;
}

// Counts the single-character inserts, deletes and replacements that turn one text into the other,
// keeping one row of the table: "--sise" is 1 from "--size", while the swapped "--szie" is 2.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value one column to the left, which row[j - 1] no longer has
        // once this row has overwritten it.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string unknownFlag(const std::string& flag) {
    std::string_view closest;
    // The comparison is strict, so 3 is the largest distance that still gives a hint, and on a tie
    // the earlier flag in the table wins.
    std::size_t best = 4;  // farther than this is no hint
    for (const KnownFlag& f : kFlags)
        if (const std::size_t d = editDistance(flag, f.name); d < best) best = d, closest = f.name;
    if (!closest.empty()) return "unknown option '" + flag + "'; did you mean " + std::string(closest) + "?";
    return "unknown option '" + flag + "' (try --help)";
}

// GNU style: "--flag=value" is "--flag value"; for a flag of two values, the first.
std::vector<std::string> splitAssignments(const std::vector<std::string>& args, std::string& error) {
    std::vector<std::string> out;
    for (const std::string& a : args) {
        const std::size_t eq = a.find('=');
        // An argument without the leading "--" passes through whole, so a path such as "a=b" after
        // --data-dir keeps its '='.
        if (a.rfind("--", 0) != 0 || eq == std::string::npos) {
            out.push_back(a);
            continue;
        }
        const std::string flag = a.substr(0, eq);
        const KnownFlag* f = known(flag);
        if (!f) {
            error = unknownFlag(flag);
            // The error is already set, so the empty list only has to keep the caller's loop from
            // running.
            return {};
        }
        if (f->values == 0) {
            error = flag + " takes no value";
            return {};
        }
        out.push_back(flag);
        // Only the first '=' splits, so the value may hold more of them. "--data-dir=" still
        // pushes an empty value, which keeps the next argument from being taken in its place.
        out.push_back(a.substr(eq + 1));
    }
    return out;
}

}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& given) {
    CommandLine c;
    const std::vector<std::string> args = splitAssignments(given, c.error);
    // Moves i onto the value, so the loop's own step then skips it. The next argument is taken
    // whatever it looks like: "--script --headless" names a script "--headless". The pointer goes
    // into args, which must not change while it is in use.
    auto value = [&](std::size_t& i, const std::string& flag) -> const std::string* {
        if (i + 1 >= args.size()) {
            c.error = flag + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    for (std::size_t i = 0; i < args.size() && c.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") c.headless = true;
        else if (a == "--help" || a == "-h") c.help = true;
        else if (a == "--version") c.version = true;
        else if (a == "--windowed") c.windowed = true;
        else if (a == "--fullscreen") c.fullscreen = true;
        else if (a == "--reset-options") c.resetOptions = true;
        else if (a == "--script") {
            if (const auto* v = value(i, a)) c.script = *v;
        } else if (a == "--replay") {
            if (const auto* v = value(i, a)) c.replay = *v;
        } else if (a == "--verify") c.verify = true;
        else if (a == "--data-dir") {
            // An empty one (an unset variable in a script) must never mean the player's real saves.
            if (const auto* v = value(i, a); v && v->empty())
                c.error = "--data-dir needs a directory, not an empty value";
            else if (v) c.dataDir = *v;
        } else if (a == "--size") {
            // When the value is missing, v is null and the error set by the lambda stands.
            if (const auto* v = value(i, a); v && !parseSize(*v, c.width, c.height))
                c.error = "--size wants WIDTHxHEIGHT, such as 1280x720, not '" + *v + "'";
        } else if (a == "--render-scale") {
            if (const std::string* v = value(i, a)) {
                float scale = 0;
                const auto r = std::from_chars(v->data(), v->data() + v->size(), scale);
                // Written as a negated range so that nan, which from_chars accepts, fails too:
                // each comparison with it is false. The pointer test refuses trailing text, as in
                // "0.5x".
                if (r.ec != std::errc{} || r.ptr != v->data() + v->size() || !(scale >= 0.25f && scale <= 1))
                    c.error = "--render-scale wants a share of the window's size from 0.25 to 1, not '" + *v + "'";
                else c.renderScale = scale;
            }
        } else if (a == "--screenshot-after") {
            // Two calls in this order take the seconds, then the file. If either is missing, the
            // message below replaces the lambda's, so the user hears of both values.
            const std::string* secs = value(i, a);
            const std::string* file = secs ? value(i, a) : nullptr;
            if (file) {
                double s = 0;
                auto r = std::from_chars(secs->data(), secs->data() + secs->size(), s);
                // nan and inf parse as numbers but would never come due.
                if (r.ec != std::errc{} || r.ptr != secs->data() + secs->size() || !std::isfinite(s) || s < 0)
                    c.error = "--screenshot-after wants finite non-negative SECONDS and FILE.png, not '" + *secs + "'";
                else {
                    c.screenshotAfter = s;
                    c.screenshotFile = *file;
                }
            } else {
                c.error = "--screenshot-after needs SECONDS and FILE.png";
            }
        } else {
            c.error = unknownFlag(a);
        }
    }
    // These checks wait for the whole list, so the order of flags doesn't matter. The first to
    // fail gives the message: "--verify --replay f" is told about --headless.
    if (c.error.empty() && c.script && !c.headless) c.error = "--script runs only with --headless";
    if (c.error.empty() && c.replay && !c.headless) c.error = "--replay runs only with --headless";
    if (c.error.empty() && c.script && c.replay) c.error = "--script and --replay exclude each other";
    if (c.error.empty() && c.verify && !c.replay) c.error = "--verify needs --replay FILE";
    // Help and version need nothing to run, so they excuse a bare --headless.
    if (c.error.empty() && c.headless && !c.script && !c.replay && !c.help && !c.version)
        c.error = "--headless needs --script FILE or --replay FILE";
    if (c.error.empty() && c.windowed && c.fullscreen) c.error = "--windowed and --fullscreen exclude each other";
    return c;
}

const char* CommandLine::usage() {
    return "Usage: devriye [options]\n"
           "  --windowed              play in a window (1280x720, or less to fit the desktop,\n"
           "                          until a size is chosen)\n"
           "  --fullscreen            play in desktop full screen\n"
           "  --size WxH              play in a window of that size (headless: the screen size)\n"
           "  --data-dir DIR          keep saves and the log in DIR (not empty)\n"
           "  --headless --script F   run console script F with no window or sound\n"
           "  --headless --replay F   play replay F to its end and print where it ended\n"
           "  --verify                with --replay: exit 4 when the end differs from the\n"
           "                          recorded one, naming the step where the car departs\n"
           "  --screenshot-after S F  save a screenshot to F after S seconds and quit\n"
           "                          (--screenshot-after=S F gives S; F is the next argument)\n"
           "  --render-scale S        draw the 3D view at S (0.25..1) of the window's size;\n"
           "                          without it the game picks it to hold its frame rate\n"
           "  --reset-options         put the options back to their defaults; progress stays\n"
           "  --version               print the version\n"
           "  --help                  print this help\n"
           "Options with a value also take the form --option=VALUE.\n"
           "Saves live in $XDG_DATA_HOME/devriye/ (by default ~/.local/share/devriye/),\n"
           "the settings in $XDG_CONFIG_HOME/devriye/settings (~/.config/devriye/), the log\n"
           "in $XDG_STATE_HOME/devriye/ (~/.local/state/devriye/); --data-dir DIR keeps them\n"
           "all in DIR.\n"
           "SIGTERM, SIGINT and SIGHUP quit through the exit save; a second one quits at once.\n";
}

// The macro must be defined by the build as a string literal; the log's first line joins the same
// one into its text.
const char* CommandLine::versionText() { return DEVRIYE_VERSION; }

}  // namespace app
