#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

bool parseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    const char* b = s.data();
    auto r1 = std::from_chars(b, b + x, w);
    auto r2 = std::from_chars(b + x + 1, b + s.size(), h);
    return r1.ec == std::errc{} && r1.ptr == b + x && r2.ec == std::errc{} && r2.ptr == b + s.size() && w >= 320 &&
           h >= 200 && w <= 16384 && h <= 16384;
}

}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine c;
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
        else if (a == "--script") { if (auto v = value(i, a)) c.script = *v; }
        else if (a == "--data-dir") { if (auto v = value(i, a)) c.dataDir = *v; }
        else if (a == "--size") {
            if (auto v = value(i, a); v && !parseSize(*v, c.width, c.height))
                c.error = "--size wants WIDTHxHEIGHT, such as 1280x720, not '" + *v + "'";
        } else if (a == "--screenshot-after") {
            const std::string* secs = value(i, a);
            const std::string* file = secs ? value(i, a) : nullptr;
            if (file) {
                double s = 0;
                auto r = std::from_chars(secs->data(), secs->data() + secs->size(), s);
                // nan and inf parse as numbers but would never come due.
                if (r.ec != std::errc{} || r.ptr != secs->data() + secs->size() || !std::isfinite(s) || s < 0)
                    c.error = "--screenshot-after wants finite non-negative SECONDS and FILE.png, not '" + *secs + "'";
                else { c.screenshotAfter = s; c.screenshotFile = *file; }
            } else {
                c.error = "--screenshot-after needs SECONDS and FILE.png";
            }
        } else {
            c.error = "unknown option '" + a + "' (try --help)";
        }
    }
    if (c.error.empty() && c.script && !c.headless) c.error = "--script runs only with --headless";
    if (c.error.empty() && c.headless && !c.script && !c.help && !c.version)
        c.error = "--headless needs --script FILE";
    if (c.error.empty() && c.windowed && c.fullscreen) c.error = "--windowed and --fullscreen exclude each other";
    return c;
}

const char* CommandLine::usage() {
    return "Usage: devriye [options]\n"
           "  --windowed              play in a 1280x720 window\n"
           "  --fullscreen            play in desktop full screen\n"
           "  --size WxH              play in a window of that size\n"
           "  --data-dir DIR          keep saves and the log in DIR\n"
           "  --headless --script F   run console script F with no window or sound\n"
           "  --screenshot-after S F  save a screenshot to F after S seconds and quit\n"
           "  --version               print the version\n"
           "  --help                  print this help\n";
}

const char* CommandLine::versionText() { return DEVRIYE_VERSION; }

}  // namespace app
