#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/replay/ReplayFile.h"

namespace platform::replay {

// The replays in the data directory's "replays" folder: the best run of every level
// ("best-<level>.rpl", replaced only when the game says a run beat it) and the last run
// ("last-run.rpl", replaced by the next one). Together they stay within kTotalBytes: to make room,
// the last run goes first, then nothing else; a file that still does not fit is not written.
class ReplayLibrary {
public:
    static constexpr std::string_view kFolder = "replays";
    static constexpr std::string_view kLastRun = "last-run.rpl";
    static constexpr std::size_t kTotalBytes = std::size_t{8} << 20;

    explicit ReplayLibrary(std::filesystem::path dataDir) : dir_(std::move(dataDir) / kFolder) {}

    const std::filesystem::path& directory() const { return dir_; }
    // "best-checkpoint-7.rpl" for the level "checkpoint-7"; a level name may hold letters,
    // digits and '-' only (anything else becomes '-').
    static std::string bestName(std::string_view level);

    bool saveLastRun(const RunRecording& run, const ReplayFile::Labels& labels, std::string& error) const;
    bool saveBest(std::string_view level, const RunRecording& run, const ReplayFile::Labels& labels,
                  std::string& error) const;
    ReplayFile::Read loadLastRun() const { return ReplayFile::load(dir_ / kLastRun); }
    ReplayFile::Read loadBest(std::string_view level) const { return ReplayFile::load(dir_ / bestName(level)); }

private:
    bool save(const std::string& name, const RunRecording& run, const ReplayFile::Labels& labels,
              std::string& error) const;

    std::filesystem::path dir_;
};

}  // namespace platform::replay
