/*
 * Finds a regular and a bold font file for the interface. find() tries its sources in turn and
 * stops at the first that yields a readable regular face; the sources built from a path go through
 * beside(), while the one that asks fontconfig checks the letters and the file type in match(). A
 * missing bold face is never a failure: the regular file then stands in for it.
 */
#include "platform/render/UiFontFiles.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <fontconfig/fontconfig.h>
#include <unistd.h>

namespace platform {
namespace {

bool readable(const std::string& path) { return !path.empty() && access(path.c_str(), R_OK) == 0; }

// The letters of Turkish that Latin-1 lacks; a face without them shows boxes in Turkish texts.
constexpr std::array<FcChar32, 6> kTurkishLetters = {0x11e, 0x11f, 0x130, 0x131, 0x15e, 0x15f};

// The file of the face fontconfig picks for `pattern`, if it holds the Turkish letters.
std::string match(FcConfig* config, const char* pattern) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> want(FcNameParse(reinterpret_cast<const FcChar8*>(pattern)),
                                                                 FcPatternDestroy);
    if (!want) return {};
    // Both substitutions must come before FcFontMatch, which expects a pattern with the
    // configuration's rules and the defaults filled in.
    FcConfigSubstitute(config, want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> found(FcFontMatch(config, want.get(), &result),
                                                                  FcPatternDestroy);
    FcChar8* file = nullptr;
    FcCharSet* letters = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &letters) != FcResultMatch)
        return {};
    // Fontconfig answers with its nearest face even when the one named is absent, so the letters
    // are checked on the face it really found.
    for (const FcChar32 c : kTurkishLetters)
        if (!FcCharSetHasChar(letters, c)) return {};
    // file points into the found pattern, so it is copied before that pattern is destroyed.
    const std::string path(reinterpret_cast<const char*>(file));
    // The interface bakes TrueType outlines; bitmap and Type 1 faces cannot serve.
    const std::string ext = std::filesystem::path(path).extension().string();
    return ext == ".ttf" || ext == ".otf" || ext == ".TTF" ? path : std::string();
}

// The copy of the build's face installed beside the game: DIR/../share/devriye/fonts.
std::string installedCopy() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return (exe.parent_path() / DEVRIYE_INSTALLED_FONT).lexically_normal().string();
}

}  // namespace

std::optional<UiFontFiles> UiFontFiles::beside(const std::string& regular) {
    if (!readable(regular)) return std::nullopt;
    const auto dot = regular.rfind('.');
    // Name.ttf gives Name-Bold.ttf; a path without a dot gives an empty name, which readable()
    // refuses.
    std::string bold =
        dot == std::string::npos ? std::string() : regular.substr(0, dot) + "-Bold" + regular.substr(dot);
    return UiFontFiles{regular, readable(bold) ? bold : regular};
}

std::optional<UiFontFiles> UiFontFiles::fromFontconfig() {
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) return std::nullopt;
    const std::string regular = match(config.get(), "DejaVu Sans:weight=regular:lang=tr");
    if (!readable(regular)) return std::nullopt;
    const std::string bold = match(config.get(), "DejaVu Sans:weight=bold:lang=tr");
    return UiFontFiles{regular, readable(bold) ? bold : regular};
}

std::optional<UiFontFiles> UiFontFiles::find() {
    // A set variable ends the search even when its file cannot be read; an empty one counts as
    // unset.
    if (const char* chosen = std::getenv("DEVRIYE_FONT"); chosen && *chosen) return beside(chosen);
    if (auto built = beside(DEVRIYE_FONT)) return built;
    if (auto matched = fromFontconfig()) return matched;
    return beside(installedCopy());
}

}  // namespace platform
