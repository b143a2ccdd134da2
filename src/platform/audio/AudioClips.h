#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// The process-wide list of known clips: the front end defines each sound it synthesises, with its
// length, at start-up; sound sources look their clip's length up when they advance. Defining a
// name again replaces its length. Game thread only.
class AudioClips {
public:
    static void define(std::string name, float seconds);
    // The clip of that name, or nothing if none is defined.
    static std::optional<AudioClip> find(std::string_view name);
    // Every clip defined, by name.
    static std::vector<AudioClip> all();
};

}  // namespace platform
