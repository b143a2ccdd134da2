/*
 * Checks how core::LinkSettings lays a player's file over its built-in links. Each link is judged
 * alone: an accepted value replaces the default, and a refused or absent one leaves it. The tests
 * write a file to the temp directory, load it and compare with a default-constructed object.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/LinkSettings.h"

using core::Link;
using core::LinkSettings;

namespace {
std::filesystem::path writeSettings(const std::string& name, const std::string& body) {
    const auto file = std::filesystem::temp_directory_path() / name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before load
    // reads it.
    std::ofstream(file) << body;
    return file;
}
}  // namespace

TEST(LinkSettings, DefaultsAreWebLinksAndAMissingFileKeepsThem) {
    const LinkSettings defaults;
    const LinkSettings loaded = LinkSettings::load("/nonexistent/devriye/links.conf");
    for (Link l : {Link::MoreGames, Link::Rate, Link::Promotion, Link::Social}) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(defaults.url(l).rfind("https://", 0), 0u);
        EXPECT_EQ(loaded.url(l), defaults.url(l));
    }
}

TEST(LinkSettings, PlayerOverridesOnlyWebLinks) {
    const auto file = writeSettings("devriye-links-test.conf",
                                    "# mine\n"
                                    "  rate = https://example.org/rate?id=1  \n"
                                    "promotion=file:///etc/passwd\n"
                                    "social=https://example.org/a b\n"
                                    "unknown=https://example.org/x\n"
                                    "more\n");
    // Spaces around key and value are dropped, and the second "=" stays part of the link.
    const LinkSettings s = LinkSettings::load(file);
    const LinkSettings defaults;
    EXPECT_EQ(s.url(Link::Rate), "https://example.org/rate?id=1");
    EXPECT_EQ(s.url(Link::Promotion), defaults.url(Link::Promotion));  // not a web link
    EXPECT_EQ(s.url(Link::Social), defaults.url(Link::Social));        // a space could split arguments
    EXPECT_EQ(s.url(Link::MoreGames), defaults.url(Link::MoreGames));
    std::filesystem::remove(file);
}

TEST(LinkSettings, OverlongLinksAndFilesAreCapped) {
    // 20 characters plus 2048 make 2068, over the limit for one link.
    const std::string longLink = "https://example.org/" + std::string(2048, 'a');
    std::string body = "rate = " + longLink + "\nsocial = https://example.org/fits\n";
    // The filler alone is 65536 characters, so the well-formed last line is ignored only for its
    // position.
    body += std::string(64 * 1024, '#') + "\nmore = https://example.org/beyond-the-cap\n";
    const auto file = writeSettings("devriye-links-cap.conf", body);
    const LinkSettings s = LinkSettings::load(file);
    const LinkSettings defaults;
    EXPECT_EQ(s.url(Link::Rate), defaults.url(Link::Rate));
    EXPECT_EQ(s.url(Link::Social), "https://example.org/fits");
    EXPECT_EQ(s.url(Link::MoreGames), defaults.url(Link::MoreGames));
    std::filesystem::remove(file);
}
