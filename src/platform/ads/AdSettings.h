#pragma once
#include <array>
#include <filesystem>
#include <string>

namespace platform {

class Engine;

// One cross-promotion card of the house-ad provider: another game of ours and its store page.
struct HouseAdCard {
    std::string title;
    std::string storeLink;
};

// The advert settings: the two unit ids, the three promoted games (whose store links the
// cross-promotion buttons open too), how long a load takes and whether loads fail. Built-in
// defaults, which the player may override in a file of lines "name = value" ("#" starts a
// comment). Names: interstitial_unit, banner_unit, card1_title .. card3_title, card1_link ..
// card3_link, load_delay (seconds), fail_loads (0 or 1). Links must be http or https; any other
// value keeps the default and says so in the log.
struct AdSettings {
    std::string interstitialUnitId = "house-interstitial-1";
    std::string bannerUnitId = "house-banner-1";
    std::array<HouseAdCard, 3> cards = {{
        {"Moto Devriye", "https://devriye.example/store/moto"},
        {"İtfaiye 112", "https://devriye.example/store/itfaiye"},
        {"Park Ustası", "https://devriye.example/store/park"},
    }};
    float loadDelaySeconds = 1.5f;  // real seconds from a load request to the fill
    bool failLoads = false;         // every load fails, as with no network: nothing is shown

    // The defaults, overridden by `file` where it exists.
    static AdSettings load(const std::filesystem::path& file);
    // $XDG_CONFIG_HOME/devriye/ads.conf, else ~/.config/devriye/ads.conf; empty if neither is known.
    static std::filesystem::path playerSettingsFile();

    // The engine's settings in force: the player's file, read on the engine's first use, unless a
    // test or tool set others.
    static const AdSettings& current(Engine& engine);
    static void setCurrent(Engine& engine, AdSettings settings);
};

}  // namespace platform
