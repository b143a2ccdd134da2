/*
 * Turns anchors, pivots and scales into rectangles by climbing the parents: an element's frame is
 * laid out from its parent's, up to a canvas or, with none, the bare screen. A frame is a
 * rectangle about the pivot, with the offset and scale that map it to canvas units. The public
 * methods read these frames and use the canvas's scale factor to convert to or from pixels. While
 * a UiLayoutMemo is current, a frame found in it is returned without being worked out again.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ShrinkToFit.h"
#include "platform/ui/UiLayoutMemo.h"

namespace platform {
namespace {

using Frame = UiLayoutMemo::Frame;

Frame frameOf(const SceneObject& o);

// What an object's children are laid out in; with no object, the bare screen.
Frame containerFrame(const SceneObject* o) {
    if (o) return frameOf(*o);
    const System& sys = Engine::current().system();
    return {{0, 0, static_cast<float>(sys.screenWidth()), static_cast<float>(sys.screenHeight())}};
}

// What an object is laid out in: its parent's frame, or for one that shrinks to fit, that frame
// grown about its centre to the least size it needs and mapped back down onto it.
Frame parentFrameOf(const SceneObject& o) {
    const Frame parent = containerFrame(o.parent());
    const ShrinkToFit* shrink = o.get<ShrinkToFit>();
    if (!shrink || !shrink->enabled()) return parent;
    const float f = shrink->factor(parent.rect.size());
    const glm::vec2 centre = parent.rect.center();
    // With a factor of 0.5, an 800 wide parent starting at 0 grows to 1600, from -400 to 1200; the
    // offset becomes 200 and the scale 0.5, so the edges land back on 0 and 800.
    const glm::vec2 size = parent.rect.size() / f;
    // A point p of the grown frame lands at centre + f * (p - centre) of the parent's.
    return {{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y},
            parent.offset + parent.scale * centre * (1 - f),
            parent.scale * f};
}

struct Placement {
    glm::vec2 pivotInParent;
    glm::vec2 size;
};

Placement place(const RectTransform& rt, const Frame& parent) {
    // An enabled scroll view sets the rectangle itself: the anchors and sizeDelta are not read,
    // but the pivot and anchoredPosition still count.
    if (const ScrollView* view = rt.object().get<ScrollView>(); view && view->enabled()) {
        const UiRect r = view->place(parent.rect);
        return {r.min() + rt.pivot * r.size() + rt.anchoredPosition, r.size()};
    }
    const glm::vec2 lo = parent.rect.min() + rt.anchorMin * parent.rect.size();
    const glm::vec2 hi = parent.rect.min() + rt.anchorMax * parent.rect.size();
    // In a parent spanning 0 to 800, anchors 0.25 and 0.75 give 200 and 600; pivot 0.5, position
    // 10 and sizeDelta -20 then put the pivot at 410 and make the width 380.
    return {lo + (hi - lo) * rt.pivot + rt.anchoredPosition, (hi - lo) + rt.sizeDelta};
}

Frame layOut(const SceneObject& o);

Frame frameOf(const SceneObject& o) {
    UiLayoutMemo* memo = UiLayoutMemo::current();
    if (!memo) return layOut(o);
    if (const auto it = memo->frames.find(&o); it != memo->frames.end()) return it->second;
    const Frame f = layOut(o);
    // Laying out climbs through the parents and may store their frames in the same map, so the
    // lookup's iterator is not used after this.
    memo->frames.emplace(&o, f);
    return f;
}

Frame layOut(const SceneObject& o) {
    // A canvas ends the climb: its own RectTransform and its parents are not read.
    if (const Canvas* canvas = o.get<Canvas>()) return {{0, 0, canvas->size().x, canvas->size().y}};
    const RectTransform* rt = o.get<RectTransform>();
    const Frame parent = parentFrameOf(o);
    if (!rt) return parent;
    const Placement p = place(*rt, parent);
    const glm::vec2 scale = glm::vec2(o.transform().localScale());
    // The offset is where the pivot lands, so the element's own scale works about the pivot and
    // leaves that point still.
    return {{-rt->pivot.x * p.size.x, -rt->pivot.y * p.size.y, p.size.x, p.size.y},
            parent.offset + parent.scale * p.pivotInParent,
            parent.scale * scale};
}

UiRect mapped(const Frame& f) {
    // A negative scale mirrors the rectangle; keep it well formed.
    const glm::vec2 a = f.offset + f.scale * f.rect.min();
    const glm::vec2 b = f.offset + f.scale * f.rect.max();
    const glm::vec2 lo = glm::min(a, b);
    const glm::vec2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

UiRect RectTransform::localRect() const { return frameOf(object()).rect; }

UiRect RectTransform::canvasRect() const { return mapped(frameOf(object())); }

UiRect RectTransform::screenRect() const {
    const UiRect r = canvasRect();
    const float s = pixelsPerUnit();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

glm::vec2 RectTransform::localPosition() const {
    if (object().get<Canvas>()) return {0, 0};
    return place(*this, parentFrameOf(object())).pivotInParent;
}

void RectTransform::setLocalPosition(glm::vec2 p) {
    if (object().get<Canvas>()) return;  // a canvas always covers the screen
    // Both ways of placing add anchoredPosition unscaled to the pivot, so the difference moves it
    // exactly to p.
    anchoredPosition += p - localPosition();
}

glm::vec2 RectTransform::screenPosition() const {
    const float s = pixelsPerUnit();
    return frameOf(object()).offset * s;
}

void RectTransform::setScreenPosition(glm::vec2 screenPixels) {
    const float s = pixelsPerUnit();
    const Frame parent = parentFrameOf(object());
    // A zero scale cannot be divided out, so the element stays where it is.
    if (parent.scale.x == 0 || parent.scale.y == 0) return;
    setLocalPosition((screenPixels / s - parent.offset) / parent.scale);
}

std::optional<glm::vec2> RectTransform::screenToLocal(glm::vec2 screenPixels) const {
    const float s = pixelsPerUnit();
    const Frame f = frameOf(object());
    if (f.scale.x == 0 || f.scale.y == 0) return std::nullopt;
    return (screenPixels / s - f.offset) / f.scale;
}

float RectTransform::pixelsPerUnit() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

Canvas* RectTransform::canvas() const {
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (Canvas* c = o->get<Canvas>()) return c;
    return nullptr;
}

}  // namespace platform
