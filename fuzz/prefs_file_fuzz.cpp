// libFuzzer target for the save file parser (scripts/fuzz builds and runs it). Any bytes: no
// crash, no undefined behaviour, and what parses is exactly what serialize writes back, bit for
// bit, so a file the game accepts always round-trips.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/prefs/PrefsFile.h"

namespace {

bool sameBits(const platform::PrefsMap& a, const platform::PrefsMap& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index()) return false;
        if (const float* f = std::get_if<float>(&i->second)) {
            if (std::bit_cast<std::uint32_t>(*f) != std::bit_cast<std::uint32_t>(std::get<float>(j->second)))
                return false;
        } else if (i->second != j->second) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const platform::PrefsFile::Parsed parsed = platform::PrefsFile::parse(bytes);
    if (!parsed.ok()) return 0;
    // parse accepts only what serialize writes, so the bytes themselves must come back.
    const std::string written = platform::PrefsFile::serialize(parsed.entries);
    if (written != bytes) std::abort();
    const platform::PrefsFile::Parsed again = platform::PrefsFile::parse(written);
    if (!again.ok() || !sameBits(parsed.entries, again.entries)) std::abort();
    return 0;
}
