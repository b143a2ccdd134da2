/*
 * Names and writes the replay files within two byte limits, one for a single file and one for the
 * folder. Both public saves pick a name and share save(), which encodes the run in memory, checks
 * the limits and then hands the bytes to PrefsDisk. A run over a limit is refused with `error`
 * filled, and the file of that name stays as it was.
 */
#include "platform/replay/ReplayLibrary.h"

#include <system_error>

#include "platform/prefs/PrefsDisk.h"

namespace platform::replay {
namespace {

namespace fs = std::filesystem;

// The bytes the folder's replays take, leaving out `except` (the file about to be replaced).
std::size_t bytesIn(const fs::path& dir, const std::string& except) {
    std::size_t total = 0;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name == except || e.path().extension() != ".rpl" || !e.is_regular_file(ec)) continue;
        total += static_cast<std::size_t>(e.file_size(ec));
    }
    return total;
}

}  // namespace

std::string ReplayLibrary::bestName(std::string_view level) {
    std::string name = "best-";
    for (char c : level) {
        // "cave_2" and "cave-2" both give "best-cave-2.rpl"; no '/' or '.' of a level's name gets
        // into the file name.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        name += plain ? c : '-';
    }
    return name + ".rpl";
}

bool ReplayLibrary::saveLastRun(const RunRecording& run, const ReplayFile::Labels& labels, std::string& error) const {
    return save(std::string(kLastRun), run, labels, error);
}

bool ReplayLibrary::saveBest(std::string_view level, const RunRecording& run, const ReplayFile::Labels& labels,
                             std::string& error) const {
    return save(bestName(level), run, labels, error);
}

bool ReplayLibrary::save(const std::string& name, const RunRecording& run, const ReplayFile::Labels& labels,
                         std::string& error) const {
    const std::string bytes = ReplayFile::encode(run, labels);
    if (bytes.size() > ReplayFile::kMaxBytes) {
        error = "the replay would take " + std::to_string(bytes.size()) + " bytes, more than the " +
                std::to_string(ReplayFile::kMaxBytes) + " one replay may";
        return false;
    }
    // The old file of this name is left out, since the new bytes take its place. With 8300000
    // bytes in other files, a best run of 100000 passes the 8388608 allowed.
    if (bytesIn(dir_, name) + bytes.size() > kTotalBytes && name != kLastRun) {
        std::error_code ec;
        fs::remove(dir_ / kLastRun, ec);  // the last run makes room first: it would go with the next run anyway
    }
    // Counted afresh, as the last run may have been absent, not removable or too small.
    if (bytesIn(dir_, name) + bytes.size() > kTotalBytes) {
        error = "the replays would take more than the " + std::to_string(kTotalBytes) + " bytes they may";
        return false;
    }
    PrefsDisk::removeCutOffReplaces(dir_, name);
    return PrefsDisk::replaceFile(dir_, name, bytes, error);
}

}  // namespace platform::replay
