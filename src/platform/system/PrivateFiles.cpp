/*
 * Creates and opens files and directories with owner-only modes, and reads whole files under a
 * size limit. Opening with O_CREAT has two paths: openCreated() makes a new file exclusively and
 * sets its mode, while a file already there is opened with its mode untouched. readRegular()
 * checks the open descriptor's type and size, then reads in a loop that holds to the limit by
 * itself.
 */
#include "platform/system/PrivateFiles.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr mode_t kDirectoryMode = 0700;
constexpr mode_t kFileMode = 0600;

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// Uses the largest unit that divides evenly: 262144 gives "256 KiB", 1536 gives "1536 bytes".
std::string sizeText(std::size_t bytes) {
    if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// The umask only takes bits away; setting the mode again makes it exact whatever the umask was.
int openCreated(const fs::path& file, int flags) {
    // With O_EXCL, success means this call made the file, so the fchmod below cannot change the
    // mode of one that was there before.
    const int fd = ::open(file.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd >= 0) (void)::fchmod(fd, kFileMode);
    return fd;
}

}  // namespace

int PrivateFiles::makeDirectories(const fs::path& dir) {
    fs::path made;
    for (const fs::path& part : dir.lexically_normal()) {
        made /= part;
        // The root needs no making, and a trailing slash leaves an empty last part.
        if (part.empty() || part == made.root_path()) continue;
        if (::mkdir(made.c_str(), kDirectoryMode) == 0) {
            (void)::chmod(made.c_str(), kDirectoryMode);
            continue;
        }
        const int err = errno;
        struct stat st {};
        if (err != EEXIST) return err;
        // stat follows links, so a link to a directory passes as one.
        if (::stat(made.c_str(), &st) != 0) return errno;
        if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    }
    return 0;
}

int PrivateFiles::open(const fs::path& file, int flags) {
    if (!(flags & O_CREAT)) return ::open(file.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
    if (flags & O_EXCL) return openCreated(file, flags);
    // Create it, or open what is there: only a file this call made has its mode set.
    for (int tries = 0; tries < 4; ++tries) {
        const int fd = openCreated(file, flags & ~O_CREAT);
        if (fd >= 0 || errno != EEXIST) return fd;
        const int existing = ::open(file.c_str(), (flags & ~O_CREAT) | O_NOFOLLOW | O_CLOEXEC);
        // ENOENT here means the file vanished after the exclusive create had found it, so creation
        // is tried again, four rounds at most.
        if (existing >= 0 || errno != ENOENT) return existing;
    }
    return -1;
}

PrivateFiles::Read PrivateFiles::readRegular(const fs::path& file, const Limits& limits) {
    Read r;
    const auto refuse = [&](std::string reason) {
        r.state = Read::Refused;
        r.bytes.clear();
        r.reason = std::move(reason);
        return r;
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (limits.followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) return r;
        if (err == ELOOP && !limits.followLink) return refuse("it is a symbolic link, which the game does not follow");
        return refuse(errnoText(err));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(errnoText(errno));
    if (!S_ISREG(st.st_mode)) return refuse("it is not a regular file");
    // One byte more than allowed is enough to tell a file at the limit from a longer one.
    const std::size_t tooLong = limits.maxBytes + 1;
    if (static_cast<std::size_t>(st.st_size) >= tooLong && !limits.cutLonger)
        return refuse("it is larger than " + sizeText(limits.maxBytes));
    // At most one byte past the limit, however the file grows meanwhile.
    r.bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, tooLong));
    std::size_t got = 0;
    for (;;) {
        // The buffer starts one byte above the size fstat gave, so an unchanged file reaches its
        // end without growing it: for 100 bytes it holds 101, and the next read gives 0. A file
        // that grew meanwhile gets a larger buffer, up to tooLong.
        if (got == r.bytes.size()) {
            if (got == tooLong) break;
            r.bytes.resize(std::min(got * 2 + 4096, tooLong));
        }
        const ssize_t n = ::read(fd, r.bytes.data() + got, r.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(errnoText(errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    r.bytes.resize(got);
    if (got == tooLong) {
        if (!limits.cutLonger) return refuse("it is larger than " + sizeText(limits.maxBytes));
        r.bytes.resize(limits.maxBytes);
        r.cut = true;
    }
    r.state = Read::Good;
    return r;
}

}  // namespace platform
