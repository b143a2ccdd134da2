#pragma once

namespace platform {

class SynthBuffer;

// The background music: eight bars at 120 beats a minute (16 s) of bass, pads, drums and a lead,
// written to loop.
class MusicLoop {
public:
    static void compose(SynthBuffer& b);
};

}  // namespace platform
