/*
 * Reads key=value lines from a settings file, works out where the player's file belongs, and
 * checks links given as settings. read() gets the text through PrivateFiles::readRegular(), then
 * trims and splits each line, adding the pairs in file order. Trouble with a file or a link is
 * logged, and the caller gets an empty or shortened list, or keeps the link it had.
 */
#include "platform/system/SettingsFile.h"

#include <cstdlib>
#include <sstream>

#include "platform/system/Log.h"
#include "platform/system/PrivateFiles.h"
#include "platform/system/System.h"

namespace platform {

// The result is a view into the argument's characters and must not outlive them. For "  a b\r"
// first is 2 and the last kept index 4, which gives "a b".
std::string_view SettingsFile::trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

SettingsFile::Entries SettingsFile::read(const std::filesystem::path& file) {
    Entries entries;
    // A player's settings may well be a link into their dotfiles; what it leads to must still be
    // a regular file.
    PrivateFiles::Read read =
        PrivateFiles::readRegular(file, {.maxBytes = kMaxFileBytes, .followLink = true, .cutLonger = true});
    if (read.state == PrivateFiles::Read::Refused) {
        Log::write("settings: " + file.string() + " cannot be read (" + read.reason + "); it is ignored");
        return entries;
    }
    std::string& text = read.bytes;
    if (read.cut) {
        Log::write("settings: " + file.string() + " is longer than " + std::to_string(kMaxFileBytes / 1024) +
                   " KiB; the rest is ignored");
        // A text cut to "a=1\nb=2" becomes "a=1"; one without a newline becomes empty.
        text.resize(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n'));  // no half line
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string_view entry = trimmed(line);
        if (entry.empty() || entry.front() == '#') continue;
        // The first '=' splits, so "url = a=b" gives "url" and "a=b".
        const auto eq = entry.find('=');
        if (eq == std::string_view::npos) continue;
        entries.emplace_back(trimmed(entry.substr(0, eq)), trimmed(entry.substr(eq + 1)));
    }
    return entries;
}

std::filesystem::path SettingsFile::playerFile(std::string_view fileName) {
    // A relative XDG_CONFIG_HOME counts as unset, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "devriye" / fileName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "devriye" / fileName;
    return {};
}

void SettingsFile::setWebLink(std::string& link, std::string_view topic, std::string_view name,
                              std::string_view value) {
    // The messages name the setting and the link kept, not the refused value.
    if (value.size() > kMaxLinkBytes)
        Log::write(std::string(topic) + ": " + std::string(name) + " is longer than " + std::to_string(kMaxLinkBytes) +
                   " bytes; keeping " + link);
    else if (System::isWebLink(value)) link = value;
    else Log::write(std::string(topic) + ": " + std::string(name) + " is not an http or https link; keeping " + link);
}

}  // namespace platform
