/*
 * Resolves a Link to its address for the system, loading the settings on demand.
 */
#include "core/SceneLinks.h"

#include "platform/system/System.h"

namespace core {

void SceneLinks::open(platform::System& system, Link link) {
    if (!settings_) settings_ = LinkSettings::loadPlayerSettings();
    system.openLink(settings_->url(link));
}

}  // namespace core
