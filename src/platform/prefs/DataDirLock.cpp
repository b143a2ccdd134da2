/*
 * Holds a directory for one process through a non-blocking flock on a file inside it. The open
 * descriptor is the lock: acquire keeps it on success and the destructor closes it.
 */
#include "platform/prefs/DataDirLock.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

std::string ownerOf(int fd) {
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    std::string pid(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    // Anything but plain digits gives no owner, so the message simply omits it.
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return {};
    return " (process " + pid + ")";
}

}  // namespace

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::string DataDirLock::acquire(const std::filesystem::path& dir) {
    // Already holding a lock counts as success, whatever directory is passed.
    if (fd_ >= 0) return {};
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Creation errors are ignored; what counts is that a directory is there now.
    if (!std::filesystem::is_directory(dir, ec)) return "cannot keep saves in '" + dir.string() + "'";
    const std::filesystem::path file = dir / kFileName;
    // No O_TRUNC here, as it would wipe the running owner's id before the lock is tested.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create the lock file " + file.string() + ": " + std::strerror(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since later calls may change errno.
        const int err = errno;
        std::string line = err == EWOULDBLOCK
                               ? "the data directory " + dir.string() + " is in use by another running game" +
                                     ownerOf(fd) + "; close it first, or use --data-dir for another directory"
                               : "cannot lock " + file.string() + ": " + std::strerror(err);
        ::close(fd);
        return line;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Without truncating, "123" written over "45678" would leave a stray 8. A failed write is
    // ignored, because the id only serves the message.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    fd_ = fd;
    return {};
}

}  // namespace platform
