// The game's own files: never through a link at their name, for the player alone whatever the
// umask, and read only when they are regular files within their limit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/prefs/PrefsTestSupport.h"
#include "platform/system/PrivateFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::PrivateFiles;
using prefs_test::readBytes;
using prefs_test::writeBytes;

// lstat reports on the name itself, so a link there is not mistaken for its target. The mask drops
// the file type bits and leaves a value that compares directly with 0700 or 0600.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// The umask belongs to the whole process, so the destructor puts the old one back even when an
// ASSERT leaves the test early.
struct Umask {
    mode_t saved;
    explicit Umask(mode_t m) : saved(::umask(m)) {}
    ~Umask() { ::umask(saved); }
};

TEST(PrivateFiles, WhatItCreatesIsThePlayersAloneWhateverTheUmaskAndExistingDirectoriesStayAsTheyAre) {
    prefs_test::TempDir dir;
    fs::create_directory(dir / "shared");
    fs::permissions(dir / "shared", fs::perms::all);
    // Mask 0 removes nothing, so the modes must be private as requested. Mask 0277 also takes the
    // owner's write bit: a plain mkdir with 0700 would give 0500 and a file asked for with 0600
    // would get 0400.
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        SCOPED_TRACE(mask);
        Umask umask(mask);
        // The mask is spelled in decimal, so the directories are m0, m18 and m191; m0 is used
        // again below through the link.
        const fs::path made = dir.path() / "shared" / ("m" + std::to_string(mask)) / "devriye";
        ASSERT_EQ(PrivateFiles::makeDirectories(made), 0);
        EXPECT_EQ(modeOf(made.parent_path()), 0700u);
        EXPECT_EQ(modeOf(made), 0700u);
        const int fd = PrivateFiles::open(made / "prefs", O_WRONLY | O_CREAT);
        ASSERT_GE(fd, 0);
        ::close(fd);
        EXPECT_EQ(modeOf(made / "prefs"), 0600u);
    }
    EXPECT_EQ(modeOf(dir / "shared"), 0777u);
    // A link to a directory is a directory; a file in the way is not.
    fs::create_directory_symlink(dir / "shared", dir / "linked");
    EXPECT_EQ(PrivateFiles::makeDirectories(dir.path() / "linked" / "m0" / "devriye"), 0);
    writeBytes(dir / "file", "x");
    // The error comes back as the return value, 0 for success, and not through errno.
    EXPECT_EQ(PrivateFiles::makeDirectories(dir.path() / "file" / "devriye"), ENOTDIR);
}

TEST(PrivateFiles, ALinkAtTheFilesOwnNameIsNeverFollowed) {
    prefs_test::TempDir dir;
    writeBytes(dir / "target", "secret");
    fs::create_symlink(dir / "target", dir / "link");
    fs::create_symlink(dir / "missing", dir / "dangling");
    for (const char* name : {"link", "dangling"}) {
        SCOPED_TRACE(name);
        // With O_CREAT and O_EXCL, POSIX reports EEXIST for a link, dangling or not, while a
        // refusal to follow one is ELOOP, so either is accepted. errno is cleared first so that an
        // old value cannot pass for the answer.
        for (const int flags : {O_RDONLY, O_WRONLY | O_CREAT | O_TRUNC, O_WRONLY | O_CREAT | O_EXCL}) {
            errno = 0;
            EXPECT_EQ(PrivateFiles::open(dir.path() / name, flags), -1);
            EXPECT_TRUE(errno == ELOOP || errno == EEXIST) << errno;
        }
    }
    // An open that followed the link with O_TRUNC would have emptied the target, and one through
    // the dangling link would have created the missing file.
    EXPECT_EQ(readBytes(dir / "target"), "secret");
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(PrivateFiles, OnlyRegularFilesWithinTheLimitAreRead) {
    prefs_test::TempDir dir;
    writeBytes(dir / "small", "12345678");
    writeBytes(dir / "longer", "123456789");
    // A blocking open of a FIFO for reading waits for a writer, and none ever comes here, so a
    // reader that did that would hang the test.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink(dir / "small", dir / "linked");
    fs::create_directory(dir / "folder");
    using Read = PrivateFiles::Read;
    // The limits stand in the order of byte limit, whether a link is followed, and whether a
    // longer file is cut instead of refused. With the last two both on, /dev/zero gets past the
    // link and is still refused for its type.
    struct Case {
        const char* name;
        PrivateFiles::Limits limits;
        Read::State state;
        const char* bytesOrReason;
        bool cut = false;
    };
    // clang-format off
    const Case cases[] = {
        {"small", {8}, Read::Good, "12345678"},
        {"longer", {8}, Read::Refused, "it is larger than 8 bytes"},
        {"longer", {8, false, true}, Read::Good, "12345678", true},
        {"fifo", {8}, Read::Refused, "it is not a regular file"},
        {"zero", {8}, Read::Refused, "it is a symbolic link, which the game does not follow"},
        {"zero", {8, true, true}, Read::Refused, "it is not a regular file"},
        {"linked", {8}, Read::Refused, "it is a symbolic link, which the game does not follow"},
        {"linked", {8, true}, Read::Good, "12345678"},
        {"folder", {8}, Read::Refused, "it is not a regular file"},
        {"absent", {8}, Read::Missing, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = PrivateFiles::readRegular(dir.path() / c.name, c.limits);
        EXPECT_EQ(r.state, c.state);
        // One column serves both outcomes: the reason when refused, otherwise the bytes, which are
        // empty for an absent file.
        EXPECT_EQ(c.state == Read::Refused ? r.reason : r.bytes, c.bytesOrReason);
        EXPECT_EQ(r.cut, c.cut);
    }
    // A sparse file past 64 MiB is refused from its size alone.
    ::truncate((dir / "small").c_str(), (off_t{64} << 20) + 1);
    // The file is 67108865 bytes, one more than the limit; a limit of whole mebibytes is worded in
    // MiB, unlike the 8 bytes above.
    EXPECT_EQ(PrivateFiles::readRegular(dir / "small", {std::size_t{64} << 20}).reason, "it is larger than 64 MiB");
}

}  // namespace
