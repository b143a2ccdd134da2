#include "platform/system/CrashReport.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Addr2Line.h"
#include "platform/system/Log.h"
#include "platform/system/PrivateFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Frame {
    std::string raw;     // the handler's line
    std::string module;  // with `offset`: what addr2line can name
    std::string offset;  // "0x1a2b" from the module's start; empty when the line names its function
};

bool isHex(std::string_view s) {
    if (!s.starts_with("0x") || s.size() == 2) return false;
    return std::ranges::all_of(s.substr(2),
                               [](const char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// "MODULE(+0xOFFSET)[0xADDRESS]" can be named; "MODULE(FUNCTION+0xOFFSET)[..]" names itself.
// Libraries are named by their absolute paths; a relative name is the program's, as it was started.
Frame parseFrame(std::string_view line, const std::string& program) {
    Frame frame{std::string(line), {}, {}};
    const std::size_t open = line.rfind('(');
    const std::size_t close = line.rfind(')');
    if (open == std::string_view::npos || open == 0 || close == std::string_view::npos || close < open) return frame;
    const std::string_view inside = line.substr(open + 1, close - open - 1);
    if (!inside.starts_with('+') || !isHex(inside.substr(1))) return frame;
    frame.module = line.substr(0, open);
    if (!frame.module.starts_with('/') && !program.empty()) frame.module = program;
    frame.offset = inside.substr(1);
    return frame;
}

struct Crash {
    std::string signal;
    std::string program;  // absolute, or empty when the handler could not tell
    std::vector<Frame> frames;
};

// A signal's name as the handler writes it; anything else in its place is not repeated.
std::string signalName(std::string_view text) {
    const bool plain = !text.empty() && text.size() <= 16 &&
                       text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ") == std::string_view::npos;
    return plain ? std::string(text) : "a signal";
}

// The last backtrace in the log.
std::optional<Crash> lastCrash(std::string_view log) {
    std::optional<Crash> crash;
    bool inBacktrace = false;
    while (!log.empty()) {
        const std::size_t end = log.find('\n');
        const std::string_view line = log.substr(0, end);
        log.remove_prefix(end == std::string_view::npos ? log.size() : end + 1);
        if (line.starts_with(CrashReport::kBegin)) {
            const std::string_view what = line.substr(CrashReport::kBegin.size());
            const std::size_t in = what.find(CrashReport::kProgram);
            const std::string_view program =
                in == std::string_view::npos ? "" : what.substr(in + CrashReport::kProgram.size());
            crash = Crash{signalName(what.substr(0, in)), program.starts_with('/') ? std::string(program) : "", {}};
            inBacktrace = true;
        } else if (line == CrashReport::kEnd) {
            inBacktrace = false;
        } else if (inBacktrace && crash->frames.size() < CrashReport::kMaxFrames) {
            crash->frames.push_back(parseFrame(line, crash->program));
        }
    }
    return crash;
}

// For the log: a command a player can paste into a shell.
std::string shellLine(const std::vector<std::string>& argv) {
    std::string line;
    for (const std::string& arg : argv) {
        if (!line.empty()) line += ' ';
        const bool plain =
            arg.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._+-") ==
            std::string::npos;
        if (plain) {
            line += arg;
            continue;
        }
        line += '\'';
        for (const char c : arg) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += '\'';
    }
    return line;
}

}  // namespace

void CrashReport::reportLastRun(const fs::path& previousLog, const fs::path& log, std::ostream& err) {
    // The log stops at its limit, but the handler appends past it.
    const PrivateFiles::Read read = PrivateFiles::readRegular(previousLog, {Log::kFileLimit + (1 << 20)});
    if (read.state != PrivateFiles::Read::Good) return;
    const std::optional<Crash> crash = lastCrash(read.bytes);
    if (!crash) return;

    // One addr2line run per module, for the frames that do not name their function already. Only
    // regular files are named: a module that is gone, or a FIFO a damaged log names, is not.
    std::map<std::string, std::vector<std::size_t>> unnamed;
    for (std::size_t i = 0; i < crash->frames.size(); ++i) {
        std::error_code ec;
        const Frame& frame = crash->frames[i];
        if (!frame.offset.empty() && fs::is_regular_file(frame.module, ec)) unnamed[frame.module].push_back(i);
    }
    std::vector<std::string> named(crash->frames.size());
    std::vector<std::string> commands;  // what would name them, once addr2line could not be run
    for (const auto& [module, frames] : unnamed) {
        std::vector<std::string> offsets;
        for (const std::size_t i : frames) offsets.push_back(crash->frames[i].offset);
        const auto names = commands.empty() ? Addr2Line::describe(module, offsets) : std::nullopt;
        if (!names) {
            commands.push_back(shellLine(Addr2Line::command(module, offsets)));
            continue;
        }
        for (std::size_t k = 0; k < frames.size(); ++k) named[frames[k]] = (*names)[k];
    }

    Log::write("the last run crashed on " + crash->signal + "; its backtrace, innermost frame first:");
    for (std::size_t i = 0; i < crash->frames.size(); ++i)
        Log::write("  #" + std::to_string(i) + ' ' + crash->frames[i].raw +
                   (named[i].empty() ? "" : " in " + named[i]));
    if (!commands.empty()) {
        Log::write("addr2line (binutils) could not be run, so those frames are not named; these commands name them:");
        for (const std::string& command : commands) Log::write("  " + command);
    }
    err << "devriye: the last run crashed on " << crash->signal << "; its backtrace is in " << log.string() << '\n';
}

}  // namespace platform
