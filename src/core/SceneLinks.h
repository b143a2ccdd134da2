#pragma once
#include <optional>

#include "core/LinkSettings.h"

namespace platform {
class System;
}

namespace core {

// The links a scene's menu opens. The player's settings file is read at the scene's first link
// and kept for the scene's life (a script holds this by value, and scripts are built anew with
// each load), so clicking a link again neither re-reads the file nor repeats its log lines.
class SceneLinks {
public:
    void open(platform::System& system, Link link);

private:
    std::optional<LinkSettings> settings_;
};

}  // namespace core
