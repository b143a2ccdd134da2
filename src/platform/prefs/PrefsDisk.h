#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsValue.h"

namespace platform {

// The preferences files in the data directory: "prefs", its backup "prefs.bak" (the previous good
// version), damaged files kept aside as "prefs.damaged-<UTC time>", and the temporary files of a
// save in progress ("prefs.tmp.<pid>", "prefs.bak.tmp.<pid>": each process has its own). Every
// file is opened by its own name without following a link there, and the files and directories
// made here are the player's alone (see PrivateFiles). Called at start-up (load) and by the
// writer thread (save); not thread-safe for one directory.
class PrefsDisk {
public:
    static constexpr std::string_view kFileName = "prefs";
    static constexpr std::string_view kBackupName = "prefs.bak";
    // A save or backup that is larger, or is not a regular file, is not read: see Loaded::unreadable.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    struct Loaded {
        PrefsMap entries;
        // False when a damaged "prefs" could not be moved aside: it must then not become the backup.
        bool mainFileIsGood = true;
        // True when "prefs" was missing or damaged and the entries come from the backup or start
        // empty: the caller should save soon so that "prefs" is whole again.
        bool recovered = false;
        // Set when "prefs" or "prefs.bak" exists but cannot be read (permission denied, EIO, no
        // descriptors left) or is not what a save can be (a symbolic link, which is never
        // followed; a FIFO, a device or anything else that is not a regular file; a file larger
        // than kMaxFileBytes): "<file> cannot be read (<reason>)". Both files were left untouched
        // and must stay so: the caller must not save into this directory.
        std::string unreadable;
    };

    // Reads dir/prefs; when it is damaged, reads the backup instead. A damaged file is renamed
    // aside (never deleted) and exactly one log line says what was found and done. A file that
    // cannot be read is not damaged: nothing is moved, see Loaded::unreadable. A directory with
    // neither file (a fresh installation) loads empty and logs nothing. Removes the temporary
    // files of cut-off saves whose process is gone, and those named after this process, which
    // are an earlier process's with the same id: a process keeps one store per directory. `readOnly`: reads only,
    // removing and moving nothing (a damaged file is reported and left in place).
    static Loaded load(const std::filesystem::path& dir, bool readOnly = false);

    struct SaveOptions {
        bool sync = true;        // fsync the file and the directory (off only to measure the cost)
        bool keepBackup = true;  // make the current "prefs" the new "prefs.bak" before replacing it
    };

    // Makes `bytes` the new dir/prefs. The bytes go to a temporary file that is fsynced and then
    // renamed over "prefs"; before that the current "prefs" is hard-linked (or, where links are not
    // supported, copied) to "prefs.bak" through a rename, so at every instant "prefs" or
    // "prefs.bak" is a complete good file. Creates the directory if it has gone. On failure returns
    // false with `error` saying why; "prefs" is then still the old file, unless only the final
    // directory fsync failed. `backupError`, when given, is set to why the backup step failed (the
    // save then goes ahead and the older backup stays), else emptied.
    static bool save(const std::filesystem::path& dir, std::string_view bytes, const SaveOptions& options,
                     std::string& error, std::string* backupError = nullptr);

    // Makes `bytes` the new dir/name as save does "prefs" (through "<name>.tmp.<pid>", fsynced,
    // renamed over it, the directory fsynced; the directory made if it has gone), with no backup.
    static bool replaceFile(const std::filesystem::path& dir, std::string_view name, std::string_view bytes,
                            std::string& error);
    // Removes what replaceFile left of dir/name when it was cut off (as load does for "prefs").
    static void removeCutOffReplaces(const std::filesystem::path& dir, std::string_view name);

private:
    template <class BeforeRename>
    static bool replace(const std::filesystem::path& dir, std::string_view name, std::string_view tempName,
                        std::string_view bytes, bool sync, std::string& error, BeforeRename beforeRename);
};

}  // namespace platform
