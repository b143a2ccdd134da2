#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// The game's own files and directories: what it creates is for the player alone (directories
// 0700, files 0600, whatever the umask), and a file is opened by its own name without following a
// symbolic link there, so a link planted in a shared or world-writable directory can never send a
// write, or a read, elsewhere. The directories above a file are followed as usual: a data
// directory that is itself a link, or lies under one, works.
class PrivateFiles {
public:
    // Creates `dir` and every missing directory above it, each new one 0700; existing ones (links
    // to directories included) are left as they are. Returns 0, or the errno of the first step
    // that failed (ENOTDIR when something in the way is not a directory).
    static int makeDirectories(const std::filesystem::path& dir);

    // open(2) of `file` with O_NOFOLLOW and O_CLOEXEC added: a symbolic link at the file's own
    // name fails with ELOOP. A file that O_CREAT creates is 0600. Returns the descriptor, or -1
    // with errno set.
    static int open(const std::filesystem::path& file, int flags);

    struct Limits {
        std::size_t maxBytes;     // a longer file is refused, or cut (see cutLonger)
        bool followLink = false;  // a link at the file's own name is refused unless this is set
        bool cutLonger = false;   // a longer file gives its first maxBytes bytes, with `cut` set
    };
    struct Read {
        enum State { Missing, Good, Refused } state = Missing;
        std::string bytes;   // Good: the contents
        bool cut = false;    // Good: only the first Limits::maxBytes bytes were read
        std::string reason;  // Refused: why, in words for a log line ("it is not a regular file")
    };
    // Reads a regular file within `limits`. The file is opened with O_NONBLOCK and checked with
    // fstat before anything is read, so a FIFO, a device (a link to /dev/zero) or a directory is
    // refused at once and never blocks or reads without end; so is a file that cannot be opened
    // or read (permissions, EIO), naming the error. Missing only when nothing has that name.
    static Read readRegular(const std::filesystem::path& file, const Limits& limits);
};

}  // namespace platform
