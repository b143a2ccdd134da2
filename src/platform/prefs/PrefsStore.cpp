/*
 * Keeps all preferences in memory, answers reads from there and passes changes to a PrefsWriter in
 * sets. A write stores the value, marks its entry dirty and lists a pointer to it; endFrame, flush
 * or close later copies the listed entries into one hand-off. Opening loads the progress file,
 * lays the separate settings file over it if one was named, and starts the writer. When there is a
 * reason not to save, no writer exists: reads and writes still work in memory, and close reports
 * whether changes were lost.
 */
#include "platform/prefs/PrefsStore.h"

#include <bit>
#include <cstdint>
#include <system_error>

#include "platform/prefs/PrefsDisk.h"
#include "platform/prefs/PrefsWriter.h"
#include "platform/system/Log.h"
#include "platform/system/PrivateFiles.h"

namespace platform {

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(const std::filesystem::path& dataDir) { open(dataDir); }

PrefsStore::~PrefsStore() { close(); }

bool PrefsStore::open(const std::filesystem::path& dataDir) {
    // The old writer must have finished before the load below, or reopening the same directory
    // could read files that are still being replaced.
    close();
    if (const int err = PrivateFiles::makeDirectories(dataDir); err != 0) {
        Log::write("prefs: cannot create the data directory " + dataDir.string() + " (" +
                   std::error_code(err, std::generic_category()).message() +
                   "); preferences are kept in memory only and will not be saved");
        return false;
    }
    load(dataDir, PrefsDisk::load(dataDir), false);
    return true;
}

// Does not create the directory; a missing one loads as empty. `why` must not be empty, because a
// non-empty reason is what keeps load from starting a writer.
void PrefsStore::openReadOnly(const std::filesystem::path& dataDir, std::string why) {
    close();
    std::error_code ec;
    PrefsDisk::Loaded loaded =
        std::filesystem::is_directory(dataDir, ec) ? PrefsDisk::load(dataDir, true) : PrefsDisk::Loaded{};
    // A file that could not be read is the more specific reason and takes precedence over the
    // caller's.
    if (loaded.unreadable.empty()) loaded.unreadable = std::move(why);
    load(dataDir, std::move(loaded), true);
    Log::write("prefs: " + notSaving_ + "; nothing is written there and progress is not saved");
}

// Only remembers the place and the keys. They are used at the next load, so this has to be called
// before open; the constructor that takes a directory opens at once.
void PrefsStore::keepSettingsIn(std::filesystem::path file, SettingsKeys keys) {
    settingsFile_ = std::move(file);
    settingsKeys_ = std::move(keys);
}

// Merges the settings file into `loaded` and returns what the writer needs to keep that file. An
// empty result means the settings stay with the progress, either because no file was named or
// because it could not be read.
std::optional<SettingsFilePlace> PrefsStore::loadSettings(PrefsDisk::Loaded& loaded, bool readOnly) const {
    if (settingsFile_.empty()) return std::nullopt;
    const std::string name = settingsFile_.string();
    if (!readOnly) PrefsDisk::removeCutOffReplaces(settingsFile_.parent_path(), settingsFile_.filename().string());
    PrivateFiles::Read read = PrivateFiles::readRegular(settingsFile_, {.maxBytes = kMaxSettingsBytes});
    SettingsFilePlace place{settingsFile_, settingsKeys_, {}, {}};
    if (read.state == PrivateFiles::Read::Refused) {
        Log::write("settings: " + name + " cannot be read (" + read.reason +
                   "); it is left as it is, and the settings stay with the progress for this run");
        return std::nullopt;
    }
    if (read.state == PrivateFiles::Read::Missing) {
        // A new file, or a game that kept its settings with the progress until now: they move over.
        const SettingsText::Parsed header = SettingsText::parse(SettingsText::kHeader, settingsKeys_);
        // Parsing the bare header yields the lines of a new file. The loaded entries are left
        // alone, so settings found in the progress file carry over, and onDisk stays empty.
        place.lines = header.lines;
        loaded.recovered = true;  // written at once
        if (!readOnly) Log::write("settings: " + name + " is new; the settings are kept there from now on");
        return place;
    }
    SettingsText::Parsed parsed = SettingsText::parse(read.bytes, settingsKeys_);
    for (const std::string& line : parsed.ignored) {
        std::string message = "settings: ";
        message += name;
        message += ", ";
        message += line;
        message += "; it is left as it is";
        Log::write(message);
    }
    // The settings file has the last word on its keys. A covered key found only in the progress
    // file is dropped, so a setting deleted by hand does not come back. The erase must precede the
    // inserts, or it would remove the values just read.
    std::erase_if(loaded.entries, [&](const auto& entry) { return settingsKeys_.covers(entry.first); });
    for (auto& [key, value] : parsed.entries) loaded.entries.insert_or_assign(key, std::move(value));
    place.lines = std::move(parsed.lines);
    place.onDisk = std::move(read.bytes);
    return place;
}

void PrefsStore::load(const std::filesystem::path& dataDir, PrefsDisk::Loaded loaded, bool readOnly) {
    // Has to run first: it changes loaded.entries and loaded.recovered, which are used below for
    // both the memory copy and the writer.
    std::optional<SettingsFilePlace> settings = loadSettings(loaded, readOnly);
    entries_.clear();
    // The list holds pointers into entries_, so it must be emptied together with it.
    dirty_.clear();
    clearPending_ = false;
    entries_.reserve(loaded.entries.size());
    // Copied, not moved, because the writer below takes over the same map as its own starting
    // content.
    for (const auto& [key, value] : loaded.entries) entries_.emplace(key, Slot{value});
    lastTicket_ = 0;
    lastProblem_.clear();
    lostWrites_ = false;
    notSaving_ = std::move(loaded.unreadable);
    readOnly_ = readOnly;
    directory_ = dataDir;
    if (notSaving_.empty())
        writer_ = std::make_unique<PrefsWriter>(dataDir, std::move(loaded.entries), loaded.mainFileIsGood,
                                                loaded.recovered, std::move(settings));
}

bool PrefsStore::close() {
    if (!writer_) return !lostWrites_;
    // Hands off even while an earlier save is still running, unlike endFrame, since there will be
    // no later chance.
    if (!dirty_.empty() || clearPending_) handOff();
    const bool saved = writer_->stop();  // saves the last hand-off, retrying a failing save, and joins
    // Fetched before the writer is destroyed, so that saveProblem can still tell about the last
    // save after closing.
    lastProblem_ = writer_->problem();
    writer_.reset();
    dirty_.clear();
    for (auto& entry : entries_) entry.second.dirty = false;
    return saved;
}

std::string PrefsStore::saveProblem() const {
    if (!notSaving_.empty()) return notSaving_;
    return writer_ ? writer_->problem() : lastProblem_;
}

// The pointer leads into entries_ and is dead after clear or another load.
const PrefsValue* PrefsStore::find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second.value;
}

// A key that is absent or holds another type reads as 0; nothing is converted, so the text "5"
// also gives 0.
int PrefsStore::readInt(std::string_view key) const {
    const PrefsValue* v = find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : 0;
}

float PrefsStore::readFloat(std::string_view key) const {
    const PrefsValue* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : 0.0f;
}

std::string PrefsStore::readText(std::string_view key) const {
    const PrefsValue* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

void PrefsStore::changed(Entries::value_type& entry) {
    if (!notSaving_.empty()) lostWrites_ = true;
    // The flag keeps each entry in the list once. Ten writes to one key before a hand-off leave
    // one pointer, and the value is read only at the hand-off, so the last one is saved. This
    // relies on entries_ not moving its elements as it grows.
    if (!writer_ || entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

// Writing the value a key already holds changes nothing and costs no save. Floats compare by bit
// pattern, so 0.0 and -0.0, or two NaNs, are told apart exactly as the file would.
void PrefsStore::writeInt(std::string_view key, int value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // A new key counts as a change even when its value is 0, although reading it gave 0
        // before.
        it = entries_.emplace(std::string(key), Slot{value}).first;
    } else if (int* old = std::get_if<int>(&it->second.value)) {
        if (*old == value) return;
        *old = value;
    } else {
        it->second.value = value;
    }
    changed(*it);
}

void PrefsStore::writeFloat(std::string_view key, float value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(std::string(key), Slot{value}).first;
    } else if (float* old = std::get_if<float>(&it->second.value)) {
        // With == a NaN would differ even from itself, and writing it again would cost a save each
        // time.
        if (std::bit_cast<std::uint32_t>(*old) == std::bit_cast<std::uint32_t>(value)) return;
        *old = value;
    } else {
        it->second.value = value;
    }
    changed(*it);
}

void PrefsStore::writeText(std::string_view key, std::string_view value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(std::string(key), Slot{std::string(value)}).first;
    } else if (std::string* old = std::get_if<std::string>(&it->second.value)) {
        if (*old == value) return;
        old->assign(value);  // reuses the buffer
    } else {
        it->second.value = std::string(value);
    }
    changed(*it);
}

void PrefsStore::clear() {
    entries_.clear();
    // The pointers would dangle after the line above. Changes made before the clear need no saving
    // any more.
    dirty_.clear();
    if (!notSaving_.empty()) lostWrites_ = true;
    if (writer_) clearPending_ = true;
}

// Includes changes that have not been handed off yet.
PrefsMap PrefsStore::snapshot() const {
    PrefsMap out;
    for (const auto& [key, slot] : entries_) out.emplace(key, slot.value);
    return out;
}

void PrefsStore::endFrame() {
    if (!writer_ || (dirty_.empty() && !clearPending_)) return;
    // While the previous save runs, the changes stay marked here: later writes to the same keys
    // coalesce for free, and the writer gets them in one set when it is done.
    if (!writer_->finished(lastTicket_)) return;
    handOff();
}

// Needs a writer. Keys and values are copied, so the game can go on changing entries_ during the
// save. Listed entries were all written after a pending clear: a=1, clear, b=2 gives cleared =
// true with b alone, so the clear applies first.
void PrefsStore::handOff() {
    PrefsChanges changes;
    changes.cleared = clearPending_;
    changes.entries.reserve(dirty_.size());
    for (Entries::value_type* entry : dirty_) {
        changes.entries.emplace_back(entry->first, entry->second.value);
        entry->second.dirty = false;
    }
    dirty_.clear();
    clearPending_ = false;
    lastTicket_ = writer_->handOff(std::move(changes));
}

void PrefsStore::flush() {
    if (!writer_) return;
    if (!dirty_.empty() || clearPending_) handOff();
    // Waits even when there was nothing new, because an earlier hand-off may still be in progress.
    writer_->wait(lastTicket_);
}

}  // namespace platform
