/*
 * Refreshes two optional captions each frame, one with the save directory and one with the log
 * file's path. Both places and the language are looked up anew each time.
 */
#include "frontend/OptionsPlaces.h"

#include <string>

#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/system/Log.h"

namespace frontend {

void OptionsPlaces::reflect(platform::Reflection& r) {
    r.field("saves", saves);
    r.field("log", log);
}

void OptionsPlaces::frame() {
    const bool turkish = core::keys::turkishChosen(prefs());
    if (saves) {
        // A store that is not persistent yields an empty string, so one empty check below picks
        // the wording.
        const std::string dir = prefs().persistent() ? prefs().directory().string() : std::string();
        if (turkish) saves->setText(dir.empty() ? "Kayıtlar: saklanmıyor" : "Kayıtlar: " + dir);
        else saves->setText(dir.empty() ? "Saves: not kept" : "Saves: " + dir);
    }
    if (log) {
        const std::string file = platform::Log::filePath().string();
        if (turkish) log->setText(file.empty() ? "Günlük: dosyaya yazılmıyor" : "Günlük: " + file);
        else log->setText(file.empty() ? "Log: not written to a file" : "Log: " + file);
    }
}

}  // namespace frontend
