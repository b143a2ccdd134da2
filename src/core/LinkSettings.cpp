/*
 * Starts from the built-in links and lets a settings file replace them one by one. The defaults,
 * kNames and the values of Link are matched by position alone, so all three must keep the same
 * order.
 */
#include "core/LinkSettings.h"

#include "platform/system/SettingsFile.h"

namespace core {
namespace {

// clang-format off
constexpr std::array<std::string_view, 4> kDefaults = {
    "https://devriye.example/games",
    "https://devriye.example/rate",
    "https://devriye.example/promotion",
    "https://social.devriye.example/devriye",
};
// clang-format on

}  // namespace

LinkSettings::LinkSettings() {
    for (std::size_t i = 0; i < urls_.size(); ++i) urls_[i] = kDefaults[i];
}

LinkSettings LinkSettings::load(const std::filesystem::path& file) {
    LinkSettings settings;
    // A later line for the same link is applied over an earlier one, and a name outside kNames
    // changes nothing.
    for (const auto& [name, value] : platform::SettingsFile::read(file))
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (kNames[i] == name) platform::SettingsFile::setWebLink(settings.urls_[i], "links", name, value);
    return settings;
}

std::filesystem::path LinkSettings::playerSettingsFile() { return platform::SettingsFile::playerFile("links.conf"); }

LinkSettings LinkSettings::loadPlayerSettings() {
    const auto file = playerSettingsFile();
    return file.empty() ? LinkSettings() : load(file);
}

}  // namespace core
