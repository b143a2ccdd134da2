/*
 * Lays the names and values of the player's file over the built-in defaults and keeps one result
 * per engine. current() fills the slot on first use and returns it from then on, so a file edited
 * later is not read again. setCurrent() replaces the slot; called before current(), it keeps the
 * file from being read at all.
 */
#include "platform/ads/AdSettings.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/system/SettingsFile.h"

namespace platform {
namespace {

void apply(AdSettings& s, std::string_view name, std::string_view value) {
    for (std::size_t i = 0; i < s.cards.size(); ++i) {
        // Card names count from 1: i = 0 matches "card1_title" and "card1_link".
        const std::string n = "card" + std::to_string(i + 1);
        if (name == n + "_title") s.cards[i].title = value;
        if (name == n + "_link") SettingsFile::setWebLink(s.cards[i].storeLink, "ads", name, value);
    }
    if (name == "interstitial_unit") s.interstitialUnitId = value;
    if (name == "banner_unit") s.bannerUnitId = value;
    if (name == "fail_loads") s.failLoads = value == "1";
    if (name == "load_delay") {
        const float seconds = std::strtof(std::string(value).c_str(), nullptr);
        // Text without a number parses as 0 and so means no delay; a negative value or NaN fails
        // this test and leaves the delay unchanged.
        if (seconds >= 0) s.loadDelaySeconds = seconds;
    }
}

struct InForce {
    std::optional<AdSettings> settings;
};

}  // namespace

AdSettings AdSettings::load(const std::filesystem::path& file) {
    AdSettings settings;
    for (const auto& [name, value] : SettingsFile::read(file)) apply(settings, name, value);
    return settings;
}

std::filesystem::path AdSettings::playerSettingsFile() { return SettingsFile::playerFile("ads.conf"); }

const AdSettings& AdSettings::current(Engine& engine) {
    std::optional<AdSettings>& slot = engine.classWide<InForce>().settings;
    if (!slot) {
        const auto file = playerSettingsFile();
        slot = file.empty() ? AdSettings() : load(file);
    }
    return *slot;
}

void AdSettings::setCurrent(Engine& engine, AdSettings settings) {
    engine.classWide<InForce>().settings = std::move(settings);
}

}  // namespace platform
