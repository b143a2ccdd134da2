#pragma once
#include <filesystem>
#include <string>

namespace platform {

// One game per data directory: advisory locks (flock) held for the life of this object and dropped
// by the kernel however the process ends, so a crash never leaves the directory locked. Two are
// taken: one on the directory's own descriptor, which works where nothing can be written, and one
// on the file "lock" in it, which also holds the owner's process id for the message a second game
// prints (games of earlier versions lock only that file). Only the lock file is created or
// written here; the saves and the log are never touched.
class DataDirLock {
public:
    static constexpr const char* kFileName = "lock";

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    struct Result {
        // One line for the player when the game must not start: the directory is in use by
        // another game (naming its process id when known), or it cannot hold saves at all
        // ("cannot keep saves in '<dir>'": a file in the way, a name too long). Empty otherwise.
        std::string problem;
        // Set, with `problem` empty, when the game may play on this directory but must write
        // nothing to it: it is read-only, or it cannot be created (a read-only home). Says why.
        std::string readOnly;
    };

    // Creates `dir` (and what is missing above it) if needed and takes its locks without waiting.
    // In a read-only directory the directory's own lock is taken (and the lock file's, if there
    // is one), and nothing is created or written. A symbolic link where the lock file belongs is
    // never followed: it is left as it is, with one log line, and the directory's lock serves.
    Result acquire(const std::filesystem::path& dir);

private:
    std::string inUse(const std::filesystem::path& dir) const;

    int dirFd_ = -1;
    int fileFd_ = -1;
};

}  // namespace platform
