#pragma once
#include <iosfwd>
#include <string>

namespace platform {
class PrefsStore;
}

namespace app {

// The notice that progress cannot be saved: drawn over the game in the window until a save
// succeeds, and printed on standard error by headless runs each time it appears or changes.
class SaveNotice {
public:
    // "Progress cannot be saved: <why>" in the player's language ("dilSec": 1 Turkish, else
    // English), or the empty text while saving works. For a read-only data directory it ends in
    // a hint at --data-dir; for one that could not be created (a read-only home), the reason
    // names the directory above it that may not be written, in the player's language too.
    static std::string text(const platform::PrefsStore& prefs);

    // Prints the notice on `err` ("devriye: " first) when it differs from the last one printed.
    void report(const platform::PrefsStore& prefs, std::ostream& err);

private:
    std::string shown_;
};

}  // namespace app
