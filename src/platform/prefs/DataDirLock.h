#pragma once
#include <filesystem>
#include <string>

namespace platform {

// One game per data directory: an advisory lock (flock) on the file "lock" in it, held for the
// life of this object and dropped by the kernel however the process ends, so a crash never leaves
// the directory locked. The file holds the owner's process id, for the message a second game
// prints. Only the lock file is created or written; the saves and the log are never touched here.
class DataDirLock {
public:
    static constexpr const char* kFileName = "lock";

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Creates `dir` if needed and takes its lock without waiting. Returns the empty text on
    // success, else one line for the player: the directory is in use by another game (naming its
    // process id when known), the directory cannot be made ("cannot keep saves in '<dir>'") or
    // the lock file cannot be made.
    std::string acquire(const std::filesystem::path& dir);

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace platform
