/*
 * Claims a data directory for one process and reports whether the game may start and whether it
 * may write. The order is fixed: make the directory, lock its descriptor, test for write access,
 * then lock the file inside and put the process id there. A process that finds a lock taken reads
 * that id for its message. Closing the descriptors lets the locks go.
 */
#include "platform/prefs/DataDirLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/system/Log.h"
#include "platform/system/PrivateFiles.h"

namespace platform {
namespace {

std::string ownerOf(const std::filesystem::path& file) {
    const int fd = PrivateFiles::open(file, O_RDONLY);
    if (fd < 0) return {};
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    ::close(fd);
    std::string pid(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    // Only a text that is all digits goes into the player's message; an empty file or other
    // content leaves the number out.
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return {};
    return " (process " + pid + ")";
}

// Errors that mean "this may be read but not written", as opposed to a path that is no directory.
bool meansReadOnly(int err) { return err == EROFS || err == EACCES || err == EPERM; }

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

DataDirLock::~DataDirLock() {
    closeFd(fileFd_);
    closeFd(dirFd_);
}

std::string DataDirLock::inUse(const std::filesystem::path& dir) const {
    return "the data directory " + dir.string() + " is in use by another running game" + ownerOf(dir / kFileName) +
           "; close it first, or use --data-dir for another directory";
}

DataDirLock::Result DataDirLock::acquire(const std::filesystem::path& dir) {
    // A second open would collide with the lock this object already holds, as flock goes by open
    // descriptor.
    if (dirFd_ >= 0) return {};
    const std::string cannotKeep = "cannot keep saves in '" + dir.string() + "'";
    if (const int err = PrivateFiles::makeDirectories(dir); err != 0) {
        // The game can still be played without saving, so this is no problem to report, and no
        // lock is held.
        if (meansReadOnly(err)) return {{}, "cannot create " + dir.string() + " (" + std::strerror(err) + ")"};
        return {cannotKeep, {}};
    }
    dirFd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) return {cannotKeep, {}};
    if (::flock(dirFd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        closeFd(dirFd_);
        return {inUse(dir), {}};
    }
    // Any other failure of that lock (a file system without it) leaves the lock file's to serve.

    std::string readOnly;
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK, AT_EACCESS) != 0)
        readOnly = "the data directory " + dir.string() + " is read-only (" + std::strerror(errno) + ")";
    const std::filesystem::path file = dir / kFileName;
    bool writable = false;
    if (readOnly.empty()) {
        fileFd_ = PrivateFiles::open(file, O_RDWR | O_CREAT);
        writable = fileFd_ >= 0;
    }
    if (fileFd_ < 0 && errno == ELOOP) {
        Log::write("lock: " + file.string() + " is a symbolic link; it is left as it is and never followed, and " +
                   "the directory's own lock keeps other games out");
    } else if (fileFd_ < 0) {
        fileFd_ = PrivateFiles::open(file, O_RDONLY);  // one that cannot be written still locks
    }
    // Unlike with the directory's lock, any failure here refuses the start, and both descriptors
    // are closed so that acquire() can be tried again.
    if (fileFd_ >= 0 && ::flock(fileFd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        std::string line = err == EWOULDBLOCK ? inUse(dir) : "cannot lock " + file.string() + ": " + std::strerror(err);
        closeFd(fileFd_);
        closeFd(dirFd_);
        return {line, {}};
    }
    if (writable) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        // Written only once the lock is held, and emptied first: "678" over "12345" would read
        // "678", a line break and "5", which ownerOf() rejects.
        if (::ftruncate(fileFd_, 0) == 0) (void)!::pwrite(fileFd_, pid.data(), pid.size(), 0);
    }
    return {{}, readOnly};
}

}  // namespace platform
