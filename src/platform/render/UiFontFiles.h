#pragma once
#include <optional>
#include <string>

namespace platform {

// The files of the interface's regular and bold faces.
struct UiFontFiles {
    std::string regular;
    std::string bold;

    // The first that can be read of: the file $DEVRIYE_FONT names (then that one only); the file
    // the build found, so the usual start looks nothing up; fontconfig's best sans face with the
    // Turkish letters, DejaVu Sans preferred; the copy installed beside the game. None without.
    static std::optional<UiFontFiles> find();
    // The faces fontconfig matches now (under $FONTCONFIG_FILE when it is set), if they hold the
    // Turkish letters.
    static std::optional<UiFontFiles> fromFontconfig();
    // `regular` and the bold face beside it ("Name-Bold.ttf"), or `regular` twice when there is
    // none; nothing when `regular` cannot be read.
    static std::optional<UiFontFiles> beside(const std::string& regular);
};

}  // namespace platform
