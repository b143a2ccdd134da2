/*
 * Shows the mark whose index equals the saved item number and hides the rest, on each frame.
 */
#include "garage/FittedMark.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"

namespace garage {

void FittedMark::reflect(platform::Reflection& r) {
    r.field("selectionKey", selectionKey);
    for (std::size_t k = 0; k < mark.size(); ++k) r.field("mark" + std::to_string(k), mark[k]);
}

void FittedMark::frame() {
    // A number outside the array matches no index, so all marks are hidden.
    const int fitted = prefs().readInt(selectionKey);
    for (std::size_t k = 0; k < mark.size(); ++k)
        if (platform::SceneObject* m = mark[k].get()) m->setActive(static_cast<int>(k) == fitted);
}

}  // namespace garage
