#include "app/SaveNotice.h"

#include <filesystem>
#include <ostream>
#include <string_view>

#include "core/PrefsKeys.h"
#include "frontend/LanguageTexts.h"
#include "platform/prefs/PrefsStore.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr frontend::TextPair kCannotSave = {"Progress cannot be saved: ", "İlerleme kaydedilemiyor: "};
// "ABOVE is read-only, so the data directory DIR cannot be created", for a read-only home.
constexpr frontend::TextPair kIsReadOnly = {" is read-only, so the data directory ",
                                            " salt okunur olduğundan veri dizini "};
constexpr frontend::TextPair kCannotBeCreated = {" cannot be created", " oluşturulamıyor"};
constexpr frontend::TextPair kElsewhere = {
    "; start the game with --data-dir DIR to save in a directory you can write to",
    "; yazma izniniz olan bir dizine kaydetmek için oyunu --data-dir DİZİN ile "
    "başlatın"};

std::string_view in(const frontend::TextPair& text, bool turkish) { return turkish ? text.turkish : text.english; }

// Why a read-only store's directory is missing: the nearest directory above it that exists may not
// be written. Empty when the directory exists.
std::string notCreated(const fs::path& dir, bool turkish) {
    std::error_code ec;
    if (dir.empty() || fs::exists(dir, ec)) return {};
    fs::path above = dir.parent_path();
    while (above.has_relative_path() && !fs::exists(above, ec)) above = above.parent_path();
    return above.string() + std::string(in(kIsReadOnly, turkish)) + dir.string() +
           std::string(in(kCannotBeCreated, turkish));
}

}  // namespace

std::string SaveNotice::text(const platform::PrefsStore& prefs) {
    std::string problem = prefs.saveProblem();
    if (problem.empty()) return {};
    const bool turkish = core::keys::turkishChosen(prefs);
    if (!prefs.readOnly()) return std::string(in(kCannotSave, turkish)) + problem;
    // Nothing is read from a directory that is not there: the store's only problem is its absence.
    if (std::string reason = notCreated(prefs.directory(), turkish); !reason.empty()) problem = std::move(reason);
    return std::string(in(kCannotSave, turkish)) + problem + std::string(in(kElsewhere, turkish));
}

void SaveNotice::report(const platform::PrefsStore& prefs, std::ostream& err) {
    std::string now = text(prefs);
    // Callers may report after each command without repeating themselves. Success stores the empty
    // text, so the same problem coming back later is printed again.
    if (now == shown_) return;
    if (!now.empty()) err << "devriye: " << now << '\n';
    shown_ = std::move(now);
}

}  // namespace app
