#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/prefs/PrefsDisk.h"
#include "platform/prefs/PrefsValue.h"
#include "platform/prefs/SettingsText.h"

namespace platform {

class PrefsWriter;

// The game's persistent key/value store. Every value lives in memory; reads and writes are plain
// map operations on the calling thread, and a write is visible to every later read at once.
//
// Each key holds one value of one type. A key never written reads 0, 0.0f or the empty text, and
// so does a key read with another type than its value has. Writing a key with another type
// replaces the value and its type. Nothing but clear() removes a key.
//
// A store constructed without a directory is memory-only. Once open() has succeeded it persists
// to dataDir/prefs: the engine calls endFrame() once per frame, which hands what was written to
// a writer thread; the frame thread never waits on the disk. flush() is the one call that waits.
// Destruction saves what is left and waits for it.
//
// Not thread-safe: the game thread owns the store.
class PrefsStore {
public:
    PrefsStore();
    explicit PrefsStore(const std::filesystem::path& dataDir);  // open(dataDir); see there
    ~PrefsStore();                                              // close()

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Creates dataDir if needed, loads dataDir/prefs (or its backup, when it is damaged) in place
    // of whatever the store held, and persists there from then on. Runs on the calling thread and
    // reads the disk: call it at start-up, not in a frame. Returns false, with a log line, when
    // the directory cannot be created; the store is then memory-only and keeps its values.
    // When a save file exists but cannot be read, the store holds what could be read, saves
    // nothing (so neither file is touched) and saveProblem() says why; open() still returns true.
    bool open(const std::filesystem::path& dataDir);

    // From the next open on, the keys `keys` covers live in `file`, a plain text file people may
    // edit (SettingsText), and no longer with the progress. At open the file's values win; where
    // the file is missing it is made from what the progress file held (a game that kept its
    // settings there before); where it exists but cannot be read, the keys stay with the progress
    // for that run and the file is left alone. Lines it cannot use are named in the log.
    void keepSettingsIn(std::filesystem::path file, SettingsKeys keys);
    // A longer settings file is not read (see keepSettingsIn).
    static constexpr std::size_t kMaxSettingsBytes = static_cast<std::size_t>(64 * 1024);

    // Loads what dataDir holds, if it exists, without creating, moving or removing anything
    // there, and saves nothing: saveProblem() says `why` (or why a save file cannot be read).
    // For a directory the game may not write to.
    void openReadOnly(const std::filesystem::path& dataDir, std::string why);
    // True after openReadOnly, until the next open.
    bool readOnly() const { return readOnly_; }

    // Saves what was written, waits for that save (a failing one is retried for a short while)
    // and goes back to memory-only, keeping the values. True when everything written is on disk;
    // false when a save failed or the store was not saving (see saveProblem()).
    bool close();

    bool persistent() const { return writer_ != nullptr; }

    // The directory open() was last given successfully, or the empty path for a memory-only store.
    const std::filesystem::path& directory() const { return directory_; }

    // Why progress cannot be saved right now (the last save failed, or a save file could not be
    // read at open), or the empty text while saving works. Cheap enough to ask once a frame.
    std::string saveProblem() const;

    int readInt(std::string_view key) const;
    float readFloat(std::string_view key) const;
    std::string readText(std::string_view key) const;

    void writeInt(std::string_view key, int value);
    void writeFloat(std::string_view key, float value);
    void writeText(std::string_view key, std::string_view value);

    // Empties the store, as on a fresh installation; persisted like a write.
    void clear();

    // The stored value of a key, whatever its type, or null if it was never written. The pointer
    // is valid until the next write or clear.
    const PrefsValue* find(std::string_view key) const;

    // Every key and value, sorted by key. Copies the store: for tools and tests, not for frames.
    PrefsMap snapshot() const;

    // Once per frame, after everything else: hands what was written since the last hand-off to
    // the writer. Costs a copy of the changed keys only; does nothing when nothing changed, and
    // holds the changes back (for a later frame) while the writer is still saving.
    void endFrame();

    // Hands off now and waits until it is on disk (or the save failed and was logged).
    void flush();

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    struct Slot {
        PrefsValue value;
        bool dirty = false;  // written since the last hand-off
    };
    using Entries = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

    void load(const std::filesystem::path& dataDir, PrefsDisk::Loaded loaded, bool readOnly);
    // Merges the settings file into what was loaded; the place to write it, when it can be.
    std::optional<SettingsFilePlace> loadSettings(PrefsDisk::Loaded& loaded, bool readOnly) const;
    void changed(Entries::value_type& entry);
    void handOff();

    Entries entries_;
    std::vector<Entries::value_type*> dirty_;  // element pointers survive rehashing
    bool clearPending_ = false;
    std::unique_ptr<PrefsWriter> writer_;
    std::uint64_t lastTicket_ = 0;
    std::string notSaving_;    // set while a save file that cannot be read keeps the store from saving
    bool lostWrites_ = false;  // written while not saving
    std::string lastProblem_;  // the writer's problem when it was closed
    std::filesystem::path directory_;
    bool readOnly_ = false;
    std::filesystem::path settingsFile_;  // empty: the settings stay with the progress
    SettingsKeys settingsKeys_;
};

}  // namespace platform
