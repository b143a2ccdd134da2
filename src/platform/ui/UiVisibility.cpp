/*
 * Tells how strongly a UI element is drawn, and whether any of it is, by searching the object tree
 * both ways. shown() walks up to the root for marks that hide or fade; drawn() adds drawsAny(),
 * which walks down until it finds one visible image or text.
 */
#include "platform/ui/UiVisibility.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HiddenFromView.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputStyle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchOnly.h"

namespace platform {
namespace {

// The comparisons are strict, so a rectangle that only touches an edge of the screen, such as one
// ending at x = 0, is off it.
bool onScreen(const RectTransform& rect) {
    const System& screen = Engine::current().system();
    const UiRect r = rect.screenRect();
    return r.x < static_cast<float>(screen.screenWidth()) && r.x + r.width > 0 &&
           r.y < static_cast<float>(screen.screenHeight()) && r.y + r.height > 0;
}

// Its own image or text shows, ignoring its children and any fade.
bool drawsItself(const SceneObject& o) {
    const RectTransform* rect = o.get<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!rect || !rect->enabled() || !canvas || !canvas->enabled()) return false;
    const Image* image = o.get<Image>();
    const Text* text = o.get<Text>();
    const bool imageShows = image && image->enabled() && image->color().a > 0 && image->fillAmount() > 0;
    const bool textShows = text && text->enabled() && !text->text().empty() && text->color().a > 0;
    return (imageShows || textShows) && onScreen(*rect);
}

// Looks at this object's own marks only: shown() covers those above the element, and drawsAny()
// asks again for each object it goes down to.
bool fadedOut(const SceneObject& o) {
    if (const HiddenFromView* hidden = o.get<HiddenFromView>(); hidden && hidden->enabled()) return true;
    const TouchOnly* group = o.get<TouchOnly>();
    return group && group->enabled() && Engine::current().inputStyle().touchShown() <= 0;
}

bool drawsAny(const SceneObject& o) {
    if (!o.activeInHierarchy() || fadedOut(o)) return false;
    if (drawsItself(o)) return true;
    // A parent that draws nothing itself, such as a plain container or one off the screen, may
    // still hold a child that shows, so the children are searched regardless.
    return std::ranges::any_of(o.children(),
                               [](const std::unique_ptr<SceneObject>& child) { return drawsAny(*child); });
}

}  // namespace

float UiVisibility::shown(const SceneObject& element) {
    float shown = 1;
    bool inTouchGroup = false;
    for (const SceneObject* o = &element; o; o = o->parent()) {
        if (const HiddenFromView* hidden = o->get<HiddenFromView>(); hidden && hidden->enabled()) return 0;
        // The walk goes on after a group is found, because a HiddenFromView further up must still
        // win. Nested groups fade once: at a touchShown() of 0.5 the result is 0.5, not 0.25.
        if (const TouchOnly* group = o->get<TouchOnly>(); group && group->enabled() && !inTouchGroup) {
            shown = Engine::current().inputStyle().touchShown();
            inTouchGroup = true;
        }
    }
    return shown;
}

bool UiVisibility::drawn(const SceneObject& element) {
    // A fade covers the whole group, so what lies below a faded group is faded with it.
    return shown(element) > 0 && drawsAny(element);
}

}  // namespace platform
