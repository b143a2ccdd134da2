#include "core/LoadingBar.h"

#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneManager.h"

namespace core {

void LoadingBar::reflect(platform::Reflection& r) { r.field("bar", bar); }

void LoadingBar::frame() {
    // Between a load request and its start the progress reads -1: show an empty bar.
    if (bar) bar->setFillAmount(scenes().asyncProgress());
}

}  // namespace core
