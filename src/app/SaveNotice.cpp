#include "app/SaveNotice.h"

#include <ostream>

#include "core/PrefsKeys.h"
#include "frontend/LanguageTexts.h"
#include "platform/prefs/PrefsStore.h"

namespace app {
namespace {

constexpr frontend::TextPair kCannotSave = {"Progress cannot be saved: ", "İlerleme kaydedilemiyor: "};
constexpr frontend::TextPair kElsewhere = {"; start with --data-dir DIR to save elsewhere",
                                           "; başka bir yere kaydetmek için --data-dir DİZİN ile başlatın"};

}  // namespace

std::string SaveNotice::text(const platform::PrefsStore& prefs) {
    const std::string problem = prefs.saveProblem();
    if (problem.empty()) return {};
    const bool turkish = core::keys::turkishChosen(prefs);
    std::string line = std::string(turkish ? kCannotSave.turkish : kCannotSave.english) + problem;
    if (prefs.readOnly()) line += turkish ? kElsewhere.turkish : kElsewhere.english;
    return line;
}

void SaveNotice::report(const platform::PrefsStore& prefs, std::ostream& err) {
    std::string now = text(prefs);
    if (now == shown_) return;
    if (!now.empty()) err << "devriye: " << now << '\n';
    shown_ = std::move(now);
}

}  // namespace app
