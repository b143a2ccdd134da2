#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/prefs/PrefsValue.h"
#include "platform/prefs/SettingsText.h"

namespace platform {

// What changed in the store since the previous hand-off: first a clear, if there was one, then
// the latest value of every key written after it.
struct PrefsChanges {
    bool cleared = false;
    std::vector<std::pair<std::string, PrefsValue>> entries;
};

// The thread that puts the store on disk. It keeps its own copy of what is on disk, applies the
// change sets the frame thread hands it and writes the result; change sets that pile up while a
// save is running are applied together and written once, so only the newest state is written.
// (The store hands off at most one change set per save while frames run, see finished(), so the
// pile stays small however fast the frames come.) A failed save is logged once and retried every
// second until one succeeds; while it fails, problem() says why. A failed backup step is logged
// once too (the save itself goes ahead).
class PrefsWriter {
public:
    // Starts the thread. `onDisk` is what the directory holds now; `keepBackup` is false when the
    // current "prefs" is a damaged file that must not become the backup; `saveNow` asks for one
    // save at once (after a recovery, so that "prefs" is whole again). With `settings`, the keys
    // it holds go to that file instead of "prefs", written first, through the same atomic steps.
    PrefsWriter(std::filesystem::path dir, PrefsMap onDisk, bool keepBackup, bool saveNow,
                std::optional<SettingsFilePlace> settings = std::nullopt);

    // stop(), if it has not run.
    ~PrefsWriter();

    // Saves whatever was handed off and not yet written, retrying a failing save for up to
    // kExitRetryFor, then stops the thread. True when what was handed off is on disk; false, with
    // a log line saying the changes are lost, when saving still failed.
    bool stop();
    static constexpr auto kExitRetryFor = std::chrono::milliseconds(2000);

    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    // Frame thread: queues a change set and returns its ticket. Takes a lock that the writer only
    // holds to swap its queue, never across disk work, so this never waits on the disk.
    std::uint64_t handOff(PrefsChanges changes);

    // Blocks until the save that includes `ticket` has been attempted (done or failed and logged).
    void wait(std::uint64_t ticket);

    // True once the save that includes `ticket` has been attempted; lock-free, for the frame
    // thread to hold its changes back while a save is still running.
    bool finished(std::uint64_t ticket) const { return attempted_.load(std::memory_order_acquire) >= ticket; }

    const std::filesystem::path& directory() const { return dir_; }

    // Why the last save failed, or the empty text while saves succeed. Any thread.
    std::string problem() const;

private:
    void run();
    void retryUntilGivenUp(std::unique_lock<std::mutex>& lock);
    bool saveOnDisk();  // writer thread: serializes onDisk_ and saves it; logs changes of outcome
    bool saveSettings(const PrefsMap& entries, std::string& error);  // writer thread

    const std::filesystem::path dir_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // work for the writer, or stop
    std::condition_variable done_;  // a save attempt finished
    std::vector<PrefsChanges> queue_;
    std::uint64_t handed_ = 0;                  // ticket of the newest change set queued
    std::atomic<std::uint64_t> attempted_ = 0;  // every ticket up to this one has been saved or failed
    bool saveNow_ = false;
    bool stopping_ = false;
    PrefsMap onDisk_;  // writer thread only, after construction
    bool keepBackup_;
    bool failing_ = false;                       // writer thread only (and after the join): the last save failed
    bool backupFailing_ = false;                 // writer thread only: the last backup step failed
    std::optional<SettingsFilePlace> settings_;  // writer thread only, after construction
    std::string problem_;                        // guarded by mutex_: why the last save failed
    std::thread thread_;                         // last: starts when everything above exists
};

}  // namespace platform
