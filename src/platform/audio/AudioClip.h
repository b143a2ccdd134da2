#pragma once
#include <string>

namespace platform {

// A sound the game can play, by name ("siren1", "horn"...). The mixer keeps the samples.
struct AudioClip {
    std::string name;
    float seconds = 0;  // its length
};

}  // namespace platform
