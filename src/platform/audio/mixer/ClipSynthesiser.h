#pragma once
#include <string_view>
#include <vector>

namespace platform {

// Makes the samples of the game's clips by name, as long as AudioClips defines them: mono, -1..1,
// exactly round(seconds * sampleRate) samples. The same name always gives the same samples.
class ClipSynthesiser {
public:
    explicit ClipSynthesiser(int sampleRate) : rate_(sampleRate) {}

    // Empty for a name it has no recipe for. `seconds` is the clip's defined length.
    std::vector<float> synthesise(std::string_view name, float seconds) const;

private:
    int rate_;
};

}  // namespace platform
