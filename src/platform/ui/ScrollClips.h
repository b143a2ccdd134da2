#pragma once
#include <unordered_map>

#include "platform/ui/UiRect.h"

namespace platform {

class SceneObject;

// The screen area each element of a UI shows in, found while the UI is walked from the top down
// (each element after its parent, as Canvas::forEachInDrawOrder walks it): where every enabled
// scroll view at or above the element lets it show, the intersection of their shown areas. Drawing
// and hit-testing both ask it, so what does not show is not hit either. A canvas starts afresh, as
// it covers the whole screen.
class ScrollClips {
public:
    // The area `o` shows in, or nullptr when no scroll view bounds it; its parent's must have been
    // asked for first.
    const UiRect* of(const SceneObject& o);

private:
    std::unordered_map<const SceneObject*, UiRect> areas_;  // only the bounded elements
};

}  // namespace platform
