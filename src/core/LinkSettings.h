#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace core {

// The four outward pages the menus open.
enum class Link { MoreGames, Rate, Promotion, Social };

// The links, with built-in defaults that the player may override in a settings file of lines
// "name = url" (names: more, rate, promotion, social; "#" starts a comment). Only http and https
// values are taken; anything else keeps the default and says so in the log. SettingsFile caps what
// is read (see there). The links are opened through platform::System::openLink, which never
// involves a shell; SceneLinks reads the settings once per scene.
class LinkSettings {
public:
    LinkSettings();  // the defaults

    // The defaults, overridden by `file` where it exists and names a link.
    static LinkSettings load(const std::filesystem::path& file);
    // As load(), from $XDG_CONFIG_HOME/devriye/links.conf (else ~/.config/devriye/links.conf).
    static LinkSettings loadPlayerSettings();
    static std::filesystem::path playerSettingsFile();

    const std::string& url(Link link) const { return urls_[static_cast<std::size_t>(link)]; }

    static constexpr std::array<std::string_view, 4> kNames = {"more", "rate", "promotion", "social"};

private:
    std::array<std::string, 4> urls_;
};

}  // namespace core
