#include "platform/prefs/PrefsWriter.h"

#include <chrono>

#include <sched.h>

#include "platform/prefs/PrefsDisk.h"
#include "platform/prefs/PrefsFile.h"
#include "platform/system/Log.h"

namespace platform {
namespace {

constexpr auto kRetryAfter = std::chrono::seconds(1);
constexpr auto kExitRetryEvery = std::chrono::milliseconds(100);

void apply(PrefsMap& map, PrefsChanges& changes) {
    if (changes.cleared) map.clear();
    for (auto& [key, value] : changes.entries) {
        auto it = map.find(key);
        if (it == map.end()) map.emplace(std::move(key), std::move(value));
        else it->second = std::move(value);
    }
}

}  // namespace

PrefsWriter::PrefsWriter(std::filesystem::path dir, PrefsMap onDisk, bool keepBackup, bool saveNow,
                         std::optional<SettingsFilePlace> settings)
    : dir_(std::move(dir)),
      saveNow_(saveNow),
      onDisk_(std::move(onDisk)),
      keepBackup_(keepBackup),
      settings_(std::move(settings)),
      thread_([this] { run(); }) {}

PrefsWriter::~PrefsWriter() {
    // After an explicit stop() the thread is no longer joinable, so it is not joined twice.
    if (thread_.joinable()) stop();
}

bool PrefsWriter::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    // The join makes the writer's last write to failing_ visible here without the lock.
    return !failing_;
}

std::string PrefsWriter::problem() const {
    std::lock_guard lock(mutex_);
    return problem_;
}

std::uint64_t PrefsWriter::handOff(PrefsChanges changes) {
    std::uint64_t ticket;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(changes));
        ticket = ++handed_;
    }
    wake_.notify_one();
    return ticket;
}

void PrefsWriter::wait(std::uint64_t ticket) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return attempted_.load() >= ticket; });
}

void PrefsWriter::run() {
    // A batch thread never preempts the thread that wakes it: the frame thread's hand-off returns
    // at once instead of giving its core to the save it just started.
    sched_param param{};
    sched_setscheduler(0, SCHED_BATCH, &param);

    std::vector<PrefsChanges> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto ready = [&] { return !queue_.empty() || saveNow_ || stopping_; };
        if (failing_) wake_.wait_for(lock, kRetryAfter, ready);  // a timeout retries the failed save
        else wake_.wait(lock, ready);
        if (stopping_ && queue_.empty() && !saveNow_) break;

        batch.swap(queue_);
        const std::uint64_t ticket = handed_;
        saveNow_ = false;
        lock.unlock();

        for (PrefsChanges& changes : batch) apply(onDisk_, changes);
        batch.clear();
        saveOnDisk();

        lock.lock();
        attempted_.store(ticket, std::memory_order_release);
        done_.notify_all();
        if (stopping_ && queue_.empty()) break;
    }
    if (failing_) retryUntilGivenUp(lock);
}

// At exit a failing save gets a short while longer (a disk that was full a moment ago, a network
// mount coming back) before the game says its last changes are lost.
void PrefsWriter::retryUntilGivenUp(std::unique_lock<std::mutex>& lock) {
    const auto giveUpAt = std::chrono::steady_clock::now() + kExitRetryFor;
    // saveOnDisk and problem() lock the mutex themselves, so holding it here would deadlock.
    lock.unlock();
    while (std::chrono::steady_clock::now() < giveUpAt) {
        std::this_thread::sleep_for(kExitRetryEvery);
        if (saveOnDisk()) return;
    }
    Log::write("prefs: gave up saving at exit after " +
               std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kExitRetryFor).count()) + " s (" +
               problem() + "); the changes since the last good save are lost");
}

// The settings go first: should the save stop between the two files, the settings file already
// holds what "prefs" may still hold too, and the file wins when the game next starts.
bool PrefsWriter::saveSettings(const PrefsMap& entries, std::string& error) {
    const std::string bytes = SettingsText::serialize(settings_->lines, entries, settings_->keys);
    if (bytes == settings_->onDisk) return true;
    if (!PrefsDisk::replaceFile(settings_->file.parent_path(), settings_->file.filename().string(), bytes, error))
        return false;
    settings_->onDisk = bytes;
    return true;
}

bool PrefsWriter::saveOnDisk() {
    std::string error, backupError;
    bool settingsSaved = true;
    PrefsMap progress, settings;
    if (settings_) {
        for (const auto& [key, value] : onDisk_)
            (settings_->keys.holds(key, value) ? settings : progress).emplace(key, value);
        settingsSaved = saveSettings(settings, error);
    }
    const std::string bytes = PrefsFile::serialize(settings_ ? progress : onDisk_);
    PrefsDisk::SaveOptions options;
    options.keepBackup = keepBackup_;
    std::string progressError;
    const bool progressSaved = PrefsDisk::save(dir_, bytes, options, progressError, &backupError);
    if (progressSaved) keepBackup_ = true;  // what is in "prefs" now is known good
    const bool ok = progressSaved && settingsSaved;
    if (error.empty()) error = std::move(progressError);
    if (!backupError.empty() && !backupFailing_)
        Log::write("prefs: could not keep the previous save as the backup (" + backupError +
                   "); the older backup stays");
    backupFailing_ = !backupError.empty();
    {
        std::lock_guard lock(mutex_);
        problem_ = ok ? std::string() : error;
    }
    if (ok) {
        if (failing_) Log::write("prefs: saved to " + (dir_ / PrefsDisk::kFileName).string() + " again");
    } else if (!failing_) {
        Log::write("prefs: could not save the preferences (" + error +
                   "); they are kept in memory and saving is retried");
    }
    failing_ = !ok;
    return ok;
}

}  // namespace platform
