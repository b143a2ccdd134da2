/*
 * Adds game controller mappings to SDL from a file in the data directory and then from the
 * player's own, logging how each went.
 */
#include "app/window/PadMappings.h"

#include <filesystem>
#include <optional>
#include <string>

#include <SDL.h>

#include "app/CommandLine.h"
#include "platform/prefs/DataDir.h"
#include "platform/system/Log.h"
#include "platform/system/SettingsFile.h"

namespace app {

void addPlayerPadMappings(const CommandLine& commandLine) {
    constexpr const char* kFile = "gamecontrollerdb.txt";
    std::optional<std::filesystem::path> dataDir;
    if (commandLine.dataDir) dataDir = *commandLine.dataDir;
    // SDL replaces a mapping it already holds for the same pad, so the player's file comes second
    // to win.
    for (const std::filesystem::path& file :
         {platform::DataDir::resolve(dataDir) / kFile, platform::SettingsFile::playerFile(kFile)}) {
        std::error_code error;
        // The error_code overload keeps a failed check from throwing; a missing file is skipped
        // without a log line.
        if (file.empty() || !std::filesystem::is_regular_file(file, error)) continue;
        const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
        if (added < 0)
            platform::Log::write("pad mappings: " + file.string() + " cannot be read (" + SDL_GetError() + ")");
        else platform::Log::write("pad mappings: " + std::to_string(added) + " from " + file.string());
    }
}

}  // namespace app
