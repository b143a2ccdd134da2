#include "platform/system/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::string> unread;
    std::FILE* file = nullptr;
    bool echo = false;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void Log::write(std::string_view line) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The console's reader is optional; keep the unread list bounded so a long run cannot grow it
    // without limit.
    if (s.unread.size() >= 10000) s.unread.erase(s.unread.begin(), s.unread.begin() + 5000);
    s.unread.emplace_back(line);
    if (s.file) {
        std::fwrite(line.data(), 1, line.size(), s.file);
        std::fputc('\n', s.file);
        std::fflush(s.file);
    }
    if (s.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::vector<std::string> Log::takeNew() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> out;
    out.swap(s.unread);
    return out;
}

bool Log::openFile(const std::filesystem::path& file) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (s.file) std::fclose(s.file);
    // "e": close-on-exec, so a launched browser does not inherit the log.
    s.file = std::fopen(file.c_str(), "ae");
    return s.file != nullptr;
}

void Log::echoToStderr(bool on) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = on;
}

}  // namespace platform
