#include "platform/prefs/PrefsDisk.h"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <initializer_list>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/prefs/PrefsFile.h"
#include "platform/system/Log.h"
#include "platform/system/PrivateFiles.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kTempName = "prefs.tmp";
constexpr std::string_view kBackupTempName = "prefs.bak.tmp";

// "prefs.tmp.<pid>": a second game on the same directory (one that ignores the lock, or a tool)
// can never replace or delete this process's temporary file. Should that name be taken during the
// run, the save goes to "prefs.tmp.<pid>.<n>", the first free n.
fs::path ownTemp(const fs::path& dir, std::string_view name, int n = 0) {
    std::string file(name);
    file += '.';
    file += std::to_string(::getpid());
    if (n > 0) file += '.' + std::to_string(n);
    return dir / file;
}

// The process id in a temporary file's name after "<temp>.": "<pid>" or "<pid>.<n>"; 0 if none.
int tempOwner(std::string_view name, std::string_view temp) {
    if (name.size() <= temp.size() + 1 || !name.starts_with(temp) || name[temp.size()] != '.') return 0;
    const char* end = name.data() + name.size();
    int pid = 0;
    const auto parsed = std::from_chars(name.data() + temp.size() + 1, end, pid);
    if (parsed.ec != std::errc{} || pid <= 0) return 0;
    if (parsed.ptr == end) return pid;
    int n = 0;
    const auto numbered = std::from_chars(parsed.ptr + 1, end, n);
    return *parsed.ptr == '.' && parsed.ptr + 1 != end && numbered.ec == std::errc{} && numbered.ptr == end ? pid : 0;
}

// Removes the temporary files of saves that were cut off: those of processes that are gone, those
// named after this process (a process that had its id before; this one has not saved yet), and
// the unnumbered ones older versions left. The files they were meant to replace are still whole.
// unlink never follows a link: a link planted there goes, and what it points at stays untouched.
void removeLeftovers(const fs::path& dir, std::initializer_list<std::string_view> temps) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const std::string_view temp : temps) {
            const int pid = name == temp ? -1 : tempOwner(name, temp);
            if (pid == 0 || (pid > 0 && pid != ::getpid() && !(::kill(pid, 0) != 0 && errno == ESRCH))) continue;
            const bool link = it->is_symlink(ec);
            if (::unlink(it->path().c_str()) == 0 && link)
                Log::write("prefs: removed the symbolic link " + it->path().string() +
                           " where a temporary save belongs, without following it");
        }
    }
}

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// Closes a descriptor on every path out of a function.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    // close(2) reports late write errors (NFS, quota); a save must see them.
    int release() {
        const int r = ::close(fd);
        fd = -1;
        return r;
    }
};

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool syncDirectory(const fs::path& dir) {
    Fd d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return d.fd >= 0 && ::fsync(d.fd) == 0;
}

// Copies `from` to `to`, a new file, fsynced when asked.
bool copyFile(const fs::path& from, const fs::path& to, bool sync) {
    Fd in(PrivateFiles::open(from, O_RDONLY));
    if (in.fd < 0) return false;
    Fd out(PrivateFiles::open(to, O_WRONLY | O_CREAT | O_EXCL));
    if (out.fd < 0) return false;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        if (!writeAll(out.fd, std::string_view(buf, static_cast<std::size_t>(n)))) return false;
    }
    if (sync && ::fdatasync(out.fd) != 0) return false;
    return out.release() == 0;
}

// Points "prefs.bak" at the current "prefs" in one rename, so the old backup stays whole until the
// new one is. A hard link costs no copy; the files are never changed in place, so sharing is safe.
// Returns why the backup could not be made, or the empty text; the older backup then stays and the
// save itself can still go ahead.
std::string backUpCurrent(const fs::path& dir, bool sync) {
    const fs::path main = dir / PrefsDisk::kFileName;
    const fs::path bakTmp = ownTemp(dir, kBackupTempName);
    ::unlink(bakTmp.c_str());
    if (::link(main.c_str(), bakTmp.c_str()) != 0) {
        if (errno == ENOENT) return {};  // no "prefs" yet: the first save
        // Links are not supported here (some FUSE and FAT mounts): copy instead.
        if (!copyFile(main, bakTmp, sync)) {
            const int err = errno;
            ::unlink(bakTmp.c_str());
            return "cannot copy " + main.string() + " to " + bakTmp.string() + ": " + errnoText(err);
        }
    }
    if (::rename(bakTmp.c_str(), (dir / PrefsDisk::kBackupName).c_str()) != 0) {
        const int err = errno;
        ::unlink(bakTmp.c_str());
        return "cannot replace " + (dir / PrefsDisk::kBackupName).string() + ": " + errnoText(err);
    }
    return {};
}

struct FileRead {
    // Unreadable: it exists but could not be read (permissions, EIO, no descriptors left), so
    // nothing is known about its contents and it must be left alone.
    enum State { Missing, Good, Damaged, Unreadable } state = Missing;
    PrefsMap entries;
    std::string reason;  // why it is damaged or unreadable
};

FileRead readPrefsFile(const fs::path& file) {
    FileRead r;
    PrivateFiles::Read read = PrivateFiles::readRegular(file, {.maxBytes = PrefsDisk::kMaxFileBytes});
    if (read.state == PrivateFiles::Read::Missing) return r;
    if (read.state == PrivateFiles::Read::Refused) {
        r.state = FileRead::Unreadable;
        r.reason = std::move(read.reason);
        return r;
    }
    PrefsFile::Parsed parsed = PrefsFile::parse(read.bytes);
    if (!parsed.ok()) {
        r.state = FileRead::Damaged;
        r.reason = std::move(parsed.error);
        return r;
    }
    r.state = FileRead::Good;
    r.entries = std::move(parsed.entries);
    return r;
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Renames a damaged file to "<name>.damaged-<UTC time>" without replacing anything already kept.
// Returns the phrase for the log line: where it now is, or why it is still where it was.
struct KeptAside {
    bool moved = false;
    std::string where;
};

KeptAside keepAside(const fs::path& file, bool readOnly) {
    if (readOnly) return {false, "was left in place, as the directory is read-only"};
    const std::string base = file.string() + ".damaged-" + utcStamp();
    std::string target = base;
    for (int n = 2; ::access(target.c_str(), F_OK) == 0 || errno != ENOENT; ++n) {
        if (n > 1000) return {false, "could not find a free name beside it, so it was left in place"};
        target = base + "-" + std::to_string(n);
    }
    if (::rename(file.c_str(), target.c_str()) != 0)
        return {false, "could not move it aside (" + errnoText(errno) + "), so it was left in place"};
    return {true, target};
}

// A new file of this process's own, never one that is there already: something in the way (a
// link planted after the start, which found none) is left as it is, and `tmp` becomes the next
// free name. -1 with errno set when none can be made.
int createTemp(const fs::path& dir, std::string_view tempName, fs::path& tmp) {
    for (int n = 0; n < 100; ++n) {
        tmp = ownTemp(dir, tempName, n);
        const int fd = PrivateFiles::open(tmp, O_WRONLY | O_CREAT | O_EXCL);
        if (fd >= 0 || errno != EEXIST) return fd;
        Log::write("prefs: " + tmp.string() + " is in the way of the save; it is left as it is, not followed, and " +
                   "the save goes to the next free name");
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

PrefsDisk::Loaded PrefsDisk::load(const fs::path& dir, bool readOnly) {
    if (!readOnly) removeLeftovers(dir, {kTempName, kBackupTempName});

    const fs::path mainPath = dir / kFileName;
    const fs::path bakPath = dir / kBackupName;
    FileRead main = readPrefsFile(mainPath);
    if (main.state == FileRead::Good) return {std::move(main.entries), true, false, {}};

    FileRead bak = readPrefsFile(bakPath);
    if (main.state == FileRead::Missing && bak.state == FileRead::Missing) return {};

    // A file that cannot be read may be perfectly good: moving it aside or saving over it would
    // lose it. Both stay as they are; the game runs on what could be read and saves nothing.
    const FileRead* unreadable = main.state == FileRead::Unreadable  ? &main
                                 : bak.state == FileRead::Unreadable ? &bak
                                                                     : nullptr;
    if (unreadable) {
        const fs::path& file = unreadable == &main ? mainPath : bakPath;
        Loaded loaded;
        loaded.unreadable = file.string() + " cannot be read (" + unreadable->reason + ")";
        std::string line = "prefs: " + loaded.unreadable + "; ";
        if (unreadable == &bak && main.state == FileRead::Damaged) {
            line += mainPath.string() + " is damaged (" + main.reason + "); starting with an empty store";
        } else if (unreadable == &main && bak.state == FileRead::Good) {
            loaded.entries = std::move(bak.entries);
            line += "loaded the backup " + bakPath.string();
        } else {
            line += "starting with an empty store";
        }
        line += "; both files are left as they are and nothing is saved until the game is restarted";
        Log::write(line);
        return loaded;
    }

    Loaded loaded;
    loaded.recovered = true;
    const std::string mainName = mainPath.string();
    const std::string bakName = bakPath.string();
    std::string line = "prefs: ";
    if (main.state == FileRead::Missing) {
        if (bak.state == FileRead::Good) {
            line += mainName + " was missing; loaded the backup " + bakName;
        } else {
            const KeptAside b = keepAside(bakPath, readOnly);
            line += mainName + " was missing and the backup " + bakName + " was damaged (" + bak.reason + "); " +
                    (b.moved ? "kept the backup as " + b.where : "the backup " + b.where) +
                    "; starting with an empty store";
        }
    } else {
        const KeptAside m = keepAside(mainPath, readOnly);
        loaded.mainFileIsGood = m.moved;
        const std::string keptMain = m.moved ? "kept it as " + m.where : "it " + m.where;
        line += mainName + " was damaged (" + main.reason + ")";
        if (bak.state == FileRead::Good) {
            line += "; " + keptMain + " and loaded the backup " + bakName;
        } else if (bak.state == FileRead::Missing) {
            line += " and there is no backup; " + keptMain + "; starting with an empty store";
        } else {
            const KeptAside b = keepAside(bakPath, readOnly);
            line += " and so was the backup " + bakName + " (" + bak.reason + "); ";
            if (m.moved && b.moved) line += "kept them as " + m.where + " and " + b.where;
            else line += keptMain + ", " + (b.moved ? "kept the backup as " + b.where : "the backup " + b.where);
            line += "; starting with an empty store";
        }
    }
    if (bak.state == FileRead::Good) loaded.entries = std::move(bak.entries);
    if (!readOnly) syncDirectory(dir);  // the renames aside are part of what this line reports
    Log::write(line);
    return loaded;
}

bool PrefsDisk::save(const fs::path& dir, std::string_view bytes, const SaveOptions& options, std::string& error,
                     std::string* backupError) {
    if (backupError) backupError->clear();
    return replace(dir, kFileName, kTempName, bytes, options.sync, error, [&] {
        if (!options.keepBackup) return;
        std::string backup = backUpCurrent(dir, options.sync);
        if (backupError) *backupError = std::move(backup);
    });
}

bool PrefsDisk::replaceFile(const fs::path& dir, std::string_view name, std::string_view bytes, std::string& error) {
    const std::string temp = std::string(name) + ".tmp";
    return replace(dir, name, temp, bytes, true, error, [] {});
}

void PrefsDisk::removeCutOffReplaces(const fs::path& dir, std::string_view name) {
    const std::string temp = std::string(name) + ".tmp";
    removeLeftovers(dir, {temp});
}

template <class BeforeRename>
bool PrefsDisk::replace(const fs::path& dir, std::string_view name, std::string_view tempName, std::string_view bytes,
                        bool sync, std::string& error, BeforeRename beforeRename) {
    fs::path tmp = ownTemp(dir, tempName);
    const auto fail = [&](std::string what) {
        error = std::move(what);
        ::unlink(tmp.c_str());
        return false;
    };

    Fd fd(createTemp(dir, tempName, tmp));
    if (fd.fd < 0 && errno == ENOENT && PrivateFiles::makeDirectories(dir) == 0) fd.fd = createTemp(dir, tempName, tmp);
    if (fd.fd < 0) {
        error = "cannot create " + tmp.string() + ": " + errnoText(errno);
        return false;  // nothing of this save's is there to remove
    }
    if (!writeAll(fd.fd, bytes)) return fail("cannot write " + tmp.string() + ": " + errnoText(errno));
    if (sync && ::fdatasync(fd.fd) != 0) return fail("cannot sync " + tmp.string() + ": " + errnoText(errno));
    if (fd.release() != 0) return fail("cannot write " + tmp.string() + ": " + errnoText(errno));

    beforeRename();

    const fs::path target = dir / name;
    if (::rename(tmp.c_str(), target.c_str()) != 0)
        return fail("cannot replace " + target.string() + ": " + errnoText(errno));
    if (sync && !syncDirectory(dir)) return fail("cannot sync the directory " + dir.string() + ": " + errnoText(errno));
    return true;
}

}  // namespace platform
