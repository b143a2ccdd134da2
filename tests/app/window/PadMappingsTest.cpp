// A player's gamecontrollerdb.txt beside the saves teaches SDL a pad it does not know.
#include "app/window/PadMappings.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

namespace fs = std::filesystem;

TEST(PadMappings, AGameControllerDbInTheDataDirectoryIsAdded) {
    const fs::path dir = fs::temp_directory_path() / ("devriye-pads-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const char* guid = "03000000ffff0000aa55000000000000";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the mappings are read. SDL's loader for such files takes a line only if its platform
    // field names the running system.
    std::ofstream(dir / "gamecontrollerdb.txt") << "# a pad of the player's own\n"
                                                << guid << ",Test Pad,a:b0,b:b1,leftx:a0,lefty:a1,platform:Linux,\n";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    app::CommandLine commandLine;
    commandLine.dataDir = dir.string();
    app::addPlayerPadMappings(commandLine);
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    // SDL returns null for a GUID it has no mapping for, and building a std::string from null is
    // undefined, so the test has to stop here.
    ASSERT_NE(mapping, nullptr);
    EXPECT_NE(std::string(mapping).find("Test Pad"), std::string::npos);
    SDL_free(mapping);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    fs::remove_all(dir);
}

}  // namespace
