#pragma once
#include <string_view>
#include <vector>

namespace platform {

// Makes the samples of the game's clips (see gameClips()): mono, -1..1, exactly
// round(seconds * sampleRate) samples long. The same name always gives the same samples.
class ClipSynthesiser {
public:
    explicit ClipSynthesiser(int sampleRate) : rate_(sampleRate) {}

    // Empty for a name that is not one of the game's clips.
    std::vector<float> synthesise(std::string_view name) const;

private:
    int rate_;
};

}  // namespace platform
