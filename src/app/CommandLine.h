#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for. Parsing never exits: the caller prints `error` and stops.
struct CommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> script;   // --script FILE
    std::optional<std::string> replay;   // --replay FILE
    bool verify = false;                 // --verify
    std::optional<std::string> dataDir;  // --data-dir DIR
    bool windowed = false;               // --windowed
    bool fullscreen = false;             // --fullscreen
    bool resetOptions = false;           // --reset-options
    int width = 0, height = 0;           // --size WxH
    std::optional<float> renderScale;    // --render-scale S: the 3D view's, fixed; else picked to hold the frame rate
    std::optional<double> screenshotAfter;  // --screenshot-after SECONDS FILE.png
    std::string screenshotFile;
    std::string error;  // one line naming the problem, empty when fine

    static CommandLine parse(const std::vector<std::string>& given);
    static const char* usage();
    static const char* versionText();  // "0.1.0"
};

}  // namespace app
