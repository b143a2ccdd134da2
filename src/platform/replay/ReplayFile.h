#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/replay/RunRecording.h"

namespace platform::replay {

// A replay on disk. Layout: the magic "DVRPLAY\n", the format version, the simulation version,
// the payload's length and its CRC-32 (four bytes each, little-endian), then the payload: the
// game's labels (level, time...), the start state (the store in the preferences file's text
// form), the end state, the frames' lengths, the input events, the car inputs, the step checks and
// the pose stream (PoseStream::encode).
//
// kSimulationVersion is raised on purpose whenever the simulation changes what a run does: a file
// of another simulation version still gives its labels and pose stream (a ghost, a best time) but
// its inputs would not replay the same run, so `inputsPlayable` is false.
class ReplayFile {
public:
    static constexpr std::string_view kMagic = "DVRPLAY\n";
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr std::uint32_t kSimulationVersion = 2;
    // A longer file is neither written nor read.
    static constexpr std::size_t kMaxBytes = std::size_t{2} << 20;

    // What the game says about a run, as name and value texts ("level" "checkpoint-7").
    using Labels = std::vector<std::pair<std::string, std::string>>;

    struct Read {
        enum State { Missing, Good, Refused } state = Missing;
        std::unique_ptr<RunRecording> run;  // Good: the run (its inputs only if inputsPlayable)
        Labels labels;
        std::uint32_t simulationVersion = 0;
        bool inputsPlayable = false;
        // Refused: one line saying why ("not a replay file", "damaged: its checksum does not
        // match"...); Good but not playable: why its inputs cannot be replayed.
        std::string problem;
        // The value of a label, or the empty text.
        std::string label(std::string_view name) const;
    };

    // `seconds` rounded to the ticks a replay stores frame lengths in (1/60000 s; 1/60 s is 1000
    // of them): a frame of that length costs a byte, another one five.
    static float onTicks(float seconds);

    static std::string encode(const RunRecording& run, const Labels& labels);
    static Read decode(std::string_view bytes);

    // Reads a replay as the saves are read: a regular file by its own name (no link followed),
    // at most kMaxBytes.
    static Read load(const std::filesystem::path& file);
    // Writes it as progress is written (a temporary file, fsynced, renamed over the old one).
    // False, with `error`, when it cannot be written or is larger than kMaxBytes.
    static bool save(const std::filesystem::path& dir, std::string_view name, const RunRecording& run,
                     const Labels& labels, std::string& error);
};

}  // namespace platform::replay
