#include "platform/ads/AdSettings.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>

#include "platform/system/Log.h"
#include "platform/system/System.h"

namespace platform {
namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

void setLink(std::string& link, std::string_view name, std::string_view value) {
    if (System::isWebLink(value))
        link = value;
    else
        Log::write("ads: " + std::string(name) + " is not an http or https link; keeping " + link);
}

void apply(AdSettings& s, std::string_view name, std::string_view value) {
    for (std::size_t i = 0; i < s.cards.size(); ++i) {
        const std::string n = "card" + std::to_string(i + 1);
        if (name == n + "_title") s.cards[i].title = value;
        if (name == n + "_link") setLink(s.cards[i].storeLink, name, value);
    }
    if (name == "interstitial_unit") s.interstitialUnitId = value;
    if (name == "banner_unit") s.bannerUnitId = value;
    if (name == "fail_loads") s.failLoads = value == "1";
    if (name == "load_delay") {
        const float seconds = std::strtof(std::string(value).c_str(), nullptr);
        if (seconds >= 0) s.loadDelaySeconds = seconds;
    }
}

std::optional<AdSettings>& slot() {
    static std::optional<AdSettings> settings;
    return settings;
}

}  // namespace

AdSettings AdSettings::load(const std::filesystem::path& file) {
    AdSettings settings;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view entry = trimmed(line);
        if (entry.empty() || entry.front() == '#') continue;
        const auto eq = entry.find('=');
        if (eq == std::string_view::npos) continue;
        apply(settings, trimmed(entry.substr(0, eq)), trimmed(entry.substr(eq + 1)));
    }
    return settings;
}

std::filesystem::path AdSettings::playerSettingsFile() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "devriye" / "ads.conf";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "devriye" / "ads.conf";
    return {};
}

const AdSettings& AdSettings::current() {
    if (!slot()) {
        const auto file = playerSettingsFile();
        slot() = file.empty() ? AdSettings() : load(file);
    }
    return *slot();
}

void AdSettings::setCurrent(AdSettings settings) { slot() = std::move(settings); }

}  // namespace platform
