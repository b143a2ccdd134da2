#pragma once
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace frontend {

// The options panel's note of where the game keeps the player's files: the data directory the
// preferences are saved in and the log file, in the language "dilSec" holds (kept current every
// frame, so a language change reaches it). A store that is not saving says so instead of a path.
class OptionsPlaces final : public platform::Script {
public:
    std::string_view className() const override { return "OptionsPlaces"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Text> saves;
    platform::Ref<platform::Text> log;

protected:
    void frame() override;
};

}  // namespace frontend
