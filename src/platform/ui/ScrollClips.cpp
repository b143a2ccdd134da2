/*
 * Derives each element's clip from its parent's stored clip and its own scroll view, and stores
 * the result for its children to build on.
 */
#include "platform/ui/ScrollClips.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"

namespace platform {

const UiRect* ScrollClips::of(const SceneObject& o) {
    const UiRect* above = nullptr;
    if (o.parent() && !o.get<Canvas>())
        if (const auto it = areas_.find(o.parent()); it != areas_.end()) above = &it->second;
    const ScrollView* view = o.get<ScrollView>();
    // `above` points into areas_ itself; unordered_map keeps its elements in place through a
    // rehash, so it stays valid while the new entry goes in.
    if (!view || !view->enabled()) return above ? &areas_.insert_or_assign(&o, *above).first->second : nullptr;
    const UiRect own = view->shownArea();
    return &areas_.insert_or_assign(&o, above ? above->intersection(own) : own).first->second;
}

}  // namespace platform
