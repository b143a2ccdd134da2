#include "platform/system/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

#include "platform/system/PrivateFiles.h"

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::string> unread;
    std::FILE* file = nullptr;
    std::filesystem::path path;
    std::size_t fileBytes = 0;
    bool echo = false;
};

// The file's lines carry their UTC time; the console's copy keeps each line byte for byte.
std::string stamped(std::string_view line) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(stamp + n, sizeof stamp - n, ".%03dZ ", static_cast<int>(millis));
    return stamp + std::string(line) + '\n';
}

void writeToFile(LogState& s, std::string_view line) {
    std::string text = stamped(line);
    if (s.fileBytes + text.size() > Log::kFileLimit) {
        // One last line says why the file stops; the in-memory log goes on.
        text = stamped("log file full: later lines are not kept in it");
        std::fwrite(text.data(), 1, text.size(), s.file);
        std::fclose(s.file);
        s.file = nullptr;
        return;
    }
    std::fwrite(text.data(), 1, text.size(), s.file);
    std::fflush(s.file);
    s.fileBytes += text.size();
}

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
    if (s.file) writeToFile(s, line);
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
    PrivateFiles::makeDirectories(file.parent_path());
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    // Each run starts a fresh file; the previous run's is kept beside it, so two runs are kept.
    // rename replaces a link at either name rather than following it.
    std::filesystem::path previous = file;
    previous += ".1";
    std::error_code ec;
    std::filesystem::rename(file, previous, ec);
    // Close-on-exec, so a launched browser does not inherit the log. Appending, so a crash's
    // backtrace written through another descriptor (Signals) is never overwritten.
    if (const int fd = PrivateFiles::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND); fd >= 0) {
        s.file = ::fdopen(fd, "a");
        if (!s.file) ::close(fd);
    }
    s.fileBytes = 0;
    s.path = s.file ? file : std::filesystem::path();
    return s.file != nullptr;
}

std::filesystem::path Log::filePath() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return s.path;
}

void Log::echoToStderr(bool on) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = on;
}

}  // namespace platform
