/*
 * Keeps the clip definitions in one map, sorted by name, and hands out copies, so callers hold no
 * reference into it.
 */
#include "platform/audio/AudioClips.h"

#include <map>

namespace platform {
namespace {
std::map<std::string, AudioClip, std::less<>>& registry() {
    // Built on first use, so it is ready whenever the first define or lookup comes.
    static std::map<std::string, AudioClip, std::less<>> clips;
    return clips;
}
}  // namespace

void AudioClips::define(std::string name, float seconds) {
    // Takes its copy of the name before the next line moves it into the key.
    AudioClip clip{name, seconds};
    registry().insert_or_assign(std::move(name), std::move(clip));
}

std::optional<AudioClip> AudioClips::find(std::string_view name) {
    auto it = registry().find(name);
    if (it == registry().end()) return std::nullopt;
    return it->second;
}

std::vector<AudioClip> AudioClips::all() {
    std::vector<AudioClip> clips;
    for (const auto& [name, clip] : registry()) clips.push_back(clip);
    return clips;
}

}  // namespace platform
