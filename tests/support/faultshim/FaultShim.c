// Preloaded into the game by the save fault tests: makes one kind of call on the preferences
// files fail as a full, broken or read-only disk would.
//
//   DEVRIYE_FAULT_CALL  open | write | fdatasync | rename | fsyncdir  (a save's steps)
//                       read                                           (opening "prefs" to load it)
//   DEVRIYE_FAULT       ENOSPC | EIO | EROFS | EACCES | EMFILE, or "short": a write stores half of
//                       its bytes and every later write to that file fails with ENOSPC
//   DEVRIYE_FAULT_TIMES how many calls fail before the disk works again (unset: every call)
//
// Only files whose name starts with "prefs" are affected (the lock file and the log are not), and
// for fsyncdir only directories. Every failure adds one to the count in DEVRIYE_FAULT_COUNT_FILE
// when it is set, so a test can tell a fault that never fired from one that was survived.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static const char* faultCall(void) { return getenv("DEVRIYE_FAULT_CALL"); }

static int isCall(const char* name) {
    const char* call = faultCall();
    return call && strcmp(call, name) == 0;
}

static int faultErrno(void) {
    const char* f = getenv("DEVRIYE_FAULT");
    if (!f || strcmp(f, "ENOSPC") == 0 || strcmp(f, "short") == 0) return ENOSPC;
    if (strcmp(f, "EIO") == 0) return EIO;
    if (strcmp(f, "EROFS") == 0) return EROFS;
    if (strcmp(f, "EACCES") == 0) return EACCES;
    if (strcmp(f, "EMFILE") == 0) return EMFILE;
    return EIO;
}

static int isShort(void) {
    const char* f = getenv("DEVRIYE_FAULT");
    return f && strcmp(f, "short") == 0;
}

static int isPrefsName(const char* path) {
    if (!path) return 0;
    const char* base = strrchr(path, '/');
    base = base ? base + 1 : path;
    return strncmp(base, "prefs", 5) == 0;
}

static int fdIsPrefsFile(int fd) {
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return 0;
    target[n] = 0;
    return isPrefsName(target);
}

static int fdIsDirectory(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

// Counts down DEVRIYE_FAULT_TIMES; true while this call should fail.
static int consumeFault(void) {
    static int left = -2;
    if (left == -2) {
        const char* t = getenv("DEVRIYE_FAULT_TIMES");
        left = t ? atoi(t) : -1;
    }
    if (left == 0) return 0;
    if (left > 0) --left;
    const char* countFile = getenv("DEVRIYE_FAULT_COUNT_FILE");
    if (countFile) {
        FILE* f = fopen(countFile, "ae");
        if (f) {
            fputs("x", f);
            fclose(f);
        }
    }
    return 1;
}

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static int wantsWrite(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0; }

static int failOpen(const char* path, int flags) {
    if (!isPrefsName(path)) return 0;
    if (isCall("open") && wantsWrite(flags)) return consumeFault();
    if (isCall("read") && !wantsWrite(flags)) {
        const char* base = strrchr(path, '/');
        base = base ? base + 1 : path;
        return strcmp(base, "prefs") == 0 && consumeFault();
    }
    return 0;
}

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = va_arg(ap, mode_t);
        va_end(ap);
    }
    if (failOpen(path, flags)) {
        errno = faultErrno();
        return -1;
    }
    return REAL(open)(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = va_arg(ap, mode_t);
        va_end(ap);
    }
    if (failOpen(path, flags)) {
        errno = faultErrno();
        return -1;
    }
    return REAL(open64)(path, flags, mode);
}

// The file a short write cut off: later writes to it find the disk full.
static int shortFd = -1;

ssize_t write(int fd, const void* buf, size_t n) {
    if (isCall("write") && fd > 2 && fdIsPrefsFile(fd)) {
        if (isShort() && shortFd != fd && n > 1 && consumeFault()) {
            shortFd = fd;
            return REAL(write)(fd, buf, n / 2);
        }
        if (!isShort() || shortFd == fd) {
            if (isShort() || consumeFault()) {
                errno = faultErrno();
                return -1;
            }
        }
    }
    return REAL(write)(fd, buf, n);
}

int close(int fd) {
    if (fd == shortFd) shortFd = -1;
    return REAL(close)(fd);
}

int fdatasync(int fd) {
    if (isCall("fdatasync") && fdIsPrefsFile(fd) && consumeFault()) {
        errno = faultErrno();
        return -1;
    }
    return REAL(fdatasync)(fd);
}

int fsync(int fd) {
    if (isCall("fsyncdir") && fdIsDirectory(fd) && consumeFault()) {
        errno = faultErrno();
        return -1;
    }
    return REAL(fsync)(fd);
}

int rename(const char* from, const char* to) {
    if (isCall("rename") && isPrefsName(to) && isPrefsName(from) && consumeFault()) {
        errno = faultErrno();
        return -1;
    }
    return REAL(rename)(from, to);
}
