#include "core/LinkSettings.h"

#include <cstdlib>
#include <fstream>

#include "platform/system/Log.h"
#include "platform/system/System.h"

namespace core {
namespace {

constexpr std::array<std::string_view, 4> kDefaults = {
    "https://devriye.example/games",
    "https://devriye.example/rate",
    "https://devriye.example/promotion",
    "https://social.devriye.example/devriye",
};

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

LinkSettings::LinkSettings() {
    for (std::size_t i = 0; i < urls_.size(); ++i) urls_[i] = kDefaults[i];
}

LinkSettings LinkSettings::load(const std::filesystem::path& file) {
    LinkSettings settings;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::string_view entry = trimmed(line);
        if (entry.empty() || entry.front() == '#') continue;
        const auto eq = entry.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view name = trimmed(entry.substr(0, eq));
        const std::string_view value = trimmed(entry.substr(eq + 1));
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (kNames[i] != name) continue;
            if (platform::System::isWebLink(value))
                settings.urls_[i] = value;
            else
                platform::Log::write("links: " + std::string(name) + " is not an http or https link; keeping " +
                                     settings.urls_[i]);
        }
    }
    return settings;
}

std::filesystem::path LinkSettings::playerSettingsFile() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "devriye" / "links.conf";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "devriye" / "links.conf";
    return {};
}

LinkSettings LinkSettings::loadPlayerSettings() {
    const auto file = playerSettingsFile();
    return file.empty() ? LinkSettings() : load(file);
}

void openSettingLink(platform::System& system, Link link) {
    system.openLink(LinkSettings::loadPlayerSettings().url(link));
}

}  // namespace core
