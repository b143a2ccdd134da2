#include "app/GameSetup.h"

#include "platform/audio/GameClips.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/system/Log.h"
#include "scenes/Scenes.h"

namespace app {

std::string GameSetup::prepare(platform::Engine& engine, const std::optional<std::string>& dataDir) {
    std::optional<std::filesystem::path> override;
    if (dataDir) override = *dataDir;
    const std::filesystem::path dir = platform::DataDir::resolve(override);
    platform::Log::openFile(dir / "devriye.log");
    platform::Log::write("data directory: " + dir.string());
    if (!engine.prefs().open(dir)) return "cannot keep saves in '" + dir.string() + "'";
    // Headless runs need the clip lengths too, so a one-shot sound stops playing when it ends.
    platform::registerGameClips();
    scenes::registerAll(engine.scenes());
    return {};
}

}  // namespace app
