/*
 * Turns pointer, wheel and key input into UI actions for one scene. A press is hit-tested, walked
 * up to the object that handles it, and stored under its pointer id; later moves and the release
 * look that entry up and do nothing without it. Buttons and sliders are driven directly, while
 * bound actions go through deliver, which exposes the event as the current one while they run.
 * Handlers can change the scene, so the pressed element and scroll view are kept as handles
 * between calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollClips.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Looks only at the component's own enabled flag. Whether the object is active in the hierarchy is
// a separate question, which accepts answers.
template <class T>
T* enabledOn(const SceneObject& o) {
    T* c = o.get<T>();
    return c && c->enabled() ? c : nullptr;
}

bool isRaycastTarget(const SceneObject& o) {
    // forEachTarget reads the RectTransform of whatever passes here without a check, so this test
    // has to stay. An Image with raycastTarget off does not rule the object out: a Button on the
    // same object still makes it a target.
    if (!o.get<RectTransform>()) return false;
    if (const Image* i = enabledOn<Image>(o); i && i->raycastTarget) return true;
    if (const Text* t = enabledOn<Text>(o); t && t->raycastTarget) return true;
    return enabledOn<Button>(o) || enabledOn<Slider>(o) || enabledOn<InputField>(o);
}

bool handlesPointers(const SceneObject& o) {
    // EventBindings count here but not in isRaycastTarget: an object with nothing but bindings is
    // never hit itself and gets its events through a child that is.
    return enabledOn<EventBindings>(o) || enabledOn<Button>(o) || enabledOn<Slider>(o) || enabledOn<InputField>(o);
}

// Whether an element takes events now: active, and clickable if it is a button.
bool accepts(const SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    const Button* b = o.get<Button>();
    // A disabled Button does not gate the element, so its bindings still get events; only an
    // enabled Button that is not clickable refuses them.
    return !b || !b->enabled() || b->clickable();
}

// The element that handles the pointer for a hit on `target`.
SceneObject* receiverOf(SceneObject* target) {
    for (SceneObject* o = target; o; o = o->parent()) {
        // Tested before the canvas check, so a canvas's own object can still receive the event
        // before the walk stops there.
        if (handlesPointers(*o)) return o;
        if (o->get<Canvas>()) break;  // a canvas does not pass hits on to what lies outside it
    }
    return nullptr;
}

// Whether a drag begun on the element is the element's own (a slider's, a joystick's).
bool takesDrags(const SceneObject& o) {
    if (enabledOn<Slider>(o)) return true;
    const EventBindings* b = enabledOn<EventBindings>(o);
    // Bindings for clicks or presses alone do not claim the drag, so a list of plain buttons can
    // still be scrolled by dragging on one.
    return b && (!b->bindings(PointerEventType::DragBegin).empty() || !b->bindings(PointerEventType::Drag).empty());
}

// Screen pixels to canvas units for a drag or wheel on a scroll view: the view follows the finger.
glm::vec2 unitsOf(const ScrollView& view, glm::vec2 pixels) {
    const Canvas* canvas = view.object().get<RectTransform>()->canvas();
    // At a scale factor of 0.5, a 10 pixel drag becomes 20 canvas units. Without a canvas the
    // pixels are used as they are.
    return canvas ? pixels / canvas->scaleFactor() : pixels;
}

}  // namespace

SceneObject* EventSystem::hitTest(glm::vec2 screen, Reach reach) const {
    SceneObject* top = nullptr;
    forEachTarget(reach, [&](SceneObject& o, const UiRect& hit) {
        // Targets arrive in drawing order, so each later match replaces the earlier one and the
        // topmost remains.
        if (hit.contains(screen)) top = &o;
    });
    return top;
}

SceneObject* EventSystem::receiverAt(glm::vec2 screen, Reach reach) const { return receiverOf(hitTest(screen, reach)); }

std::vector<SceneObject*> EventSystem::receiversAt(const std::vector<glm::vec2>& screen, Reach reach) const {
    struct Target {
        SceneObject* object;
        UiRect hit;
    };
    std::vector<Target> targets;  // in drawing order: the last one containing a point is on top
    forEachTarget(reach, [&](SceneObject& o, const UiRect& hit) { targets.push_back({&o, hit}); });
    std::vector<SceneObject*> out;
    out.reserve(screen.size());
    for (glm::vec2 p : screen) {
        // Searching from the back finds the topmost target first. The result has one entry per
        // point, in the order given, with nullptr where nothing is hit or nothing handles the hit.
        auto top = std::find_if(targets.rbegin(), targets.rend(), [&](const Target& t) { return t.hit.contains(p); });
        out.push_back(top == targets.rend() ? nullptr : receiverOf(top->object));
    }
    return out;
}

template <class Visit>
void EventSystem::forEachTarget(Reach reach, Visit visit) const {
    ScrollClips clips;
    for (const Canvas* canvas : Canvas::inDrawOrder(scene_))
        canvas->forEachInDrawOrder([&](SceneObject& o) {
            const UiRect* shown = reach == Reach::Shown ? clips.of(o) : nullptr;
            if (!isRaycastTarget(o)) return;
            const UiRect rect = o.get<RectTransform>()->screenRect();
            visit(o, shown ? rect.intersection(*shown) : rect);
        });
}

void EventSystem::pointerDown(int pointerId, glm::vec2 screen) {
    if (pointers_.contains(pointerId)) pointerUp(pointerId, screen);  // a lost release: close the old press first
    lastPosition_ = screen;
    SceneObject* hit = hitTest(screen);
    SceneObject* target = receiverOf(hit);
    PointerState p;
    p.pressPosition = p.position = screen;
    p.pressed = target;
    // The scroll view is found from the hit, not from the receiver, so dragging on a plain
    // background inside it scrolls even when nothing there handles pointers.
    if (ScrollView* view = hit ? ScrollView::around(*hit) : nullptr; view && !(target && takesDrags(*target)))
        p.scroller = *view;
    // Stored before any handler runs, so a handler that releases this pointer finds the press.
    pointers_[pointerId] = p;

    // Pressing anywhere but the field being edited ends its editing.
    focus(target && accepts(*target) ? enabledOn<InputField>(*target) : nullptr);
    // A refused press keeps its stored state, so a drag begun on an unclickable button can still
    // scroll the view around it.
    if (!target || !accepts(*target)) return;
    if (Button* b = enabledOn<Button>(*target)) b->pointerDown();
    if (Slider* s = enabledOn<Slider>(*target)) s->setValueFromScreenX(screen.x);
    if (p.pressed) deliver(PointerEventType::PressBegin, pointerId, p, {0, 0}, *p.pressed);
}

void EventSystem::pointerMove(int pointerId, glm::vec2 screen) {
    lastPosition_ = screen;
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;  // hovering: nothing listens to that
    PointerState& state = it->second;
    const glm::vec2 delta = screen - state.position;
    state.position = screen;
    // Measured from the press, so slow movement adds up. From (100, 100), a move to (103, 104) is
    // exactly 5 pixels and no drag yet; (104, 104) is about 5.7 and begins one. Once begun, the
    // drag lasts until release, even if the pointer returns.
    const bool beginsDrag = !state.dragging && glm::distance(screen, state.pressPosition) > kDragThreshold;
    if (beginsDrag) state.dragging = true;
    if (ScrollView* view = state.scroller.get(); view && state.dragging) {
        // The drag scrolls the view instead: the button it began on is let go, unclicked.
        if (SceneObject* pressed = state.pressed.get()) {
            // Cleared before the press end is delivered, so the later release finds no pressed
            // element and sends neither a second press end nor a click.
            state.pressed = {};
            if (Button* b = pressed->get<Button>()) b->pointerUp();
            deliver(PointerEventType::PressEnd, pointerId, state, delta, *pressed);
        }
        // The first scroll covers the whole way from the press, so the pixels spent reaching the
        // threshold are not lost: pressed at y 100, then moved to 104 and 108, it scrolls by 8
        // pixels, not 4.
        if (ScrollView* still = state.scroller.get())
            still->scrollBy(-unitsOf(*still, beginsDrag ? screen - state.pressPosition : delta));
        return;
    }
    // Handlers may press other pointers; work on a copy from here on.
    const PointerState p = state;
    SceneObject* target = p.pressed.get();
    if (!target || !accepts(*target)) return;
    // Sliders follow the pointer from the first move, without waiting for the drag threshold.
    if (Slider* s = enabledOn<Slider>(*target)) s->setValueFromScreenX(screen.x);
    if (!p.dragging) return;
    if (beginsDrag && p.pressed) deliver(PointerEventType::DragBegin, pointerId, p, delta, *p.pressed);
    // The move that begins a drag sends both events with the same delta. The handle is tested
    // again because the drag begin may have destroyed the element.
    if (p.pressed) deliver(PointerEventType::Drag, pointerId, p, delta, *p.pressed);
}

void EventSystem::pointerUp(int pointerId, glm::vec2 screen) {
    lastPosition_ = screen;
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerState p = it->second;
    // Removed before any handler runs, so a handler may start a new press under the same id.
    pointers_.erase(it);
    const glm::vec2 delta = screen - p.position;
    p.position = screen;
    SceneObject* target = p.pressed.get();
    if (!target) return;
    // Uses get rather than enabledOn, so a button disabled during the press is released too.
    if (Button* b = target->get<Button>()) b->pointerUp();
    deliver(PointerEventType::PressEnd, pointerId, p, delta, *target);
    // The press end may have destroyed or moved things: hit-test afresh.
    if (p.pressed && receiverAt(screen) == p.pressed.get())
        deliver(PointerEventType::Click, pointerId, p, {0, 0}, *p.pressed);
}

void EventSystem::deliver(PointerEventType type, int pointerId, const PointerState& p, glm::vec2 delta,
                          SceneObject& to) {
    // Asked at each delivery, so an element that was switched off after the press gets no press
    // end or click.
    if (!accepts(to)) return;
    const EventBindings* bindings = enabledOn<EventBindings>(to);
    if (!bindings) return;
    const PointerEvent event{type, pointerId, p.position, delta, p.pressPosition, Ref<SceneObject>(to)};
    const PointerEvent* outer = current_;
    // The event lives on this stack frame, so currentEvent() is valid only while the bindings run.
    // Restoring the outer event lets a binding trigger another event and still find its own
    // afterwards.
    current_ = &event;
    bindings->run(type);
    current_ = outer;
}

void EventSystem::deliverAgain(const PointerEvent& event) {
    SceneObject* to = event.element.get();
    // Unlike deliver, this does not ask whether the element is active, clickable or has its
    // bindings enabled; only a destroyed element or one without bindings is skipped. Presses and
    // focus are left untouched.
    const EventBindings* bindings = to ? to->get<EventBindings>() : nullptr;
    if (!bindings) return;
    const PointerEvent* outer = current_;
    current_ = &event;
    bindings->run(event.type);
    current_ = outer;
}

// Wheel y points up while canvas y points down, hence the sign change: one notch up is -60 pixels,
// or -120 units at a scale factor of 0.5.
void EventSystem::wheel(glm::vec2 screen, glm::vec2 notches) {
    SceneObject* hit = hitTest(screen);
    if (ScrollView* view = hit ? ScrollView::around(*hit) : nullptr)
        view->scrollBy(unitsOf(*view, glm::vec2(notches.x, -notches.y) * kWheelNotch));
}

void EventSystem::tapAt(glm::vec2 screen) {
    pressAt(screen);
    releaseAt(screen);
}

void EventSystem::dragAlong(glm::vec2 from, glm::vec2 to, int steps) {
    pointerDown(kConsolePointer, from);
    // From x 0 to 100 in 4 steps the moves land on 25, 50, 75 and 100. With no steps there is only
    // the press and the release, so no drag begins.
    for (int i = 1; i <= steps; ++i) pointerMove(kConsolePointer, from + (to - from) * (static_cast<float>(i) / steps));
    pointerUp(kConsolePointer, to);
}

InputField* EventSystem::focusedField() const {
    InputField* f = focused_.get();
    // A field can stop editing without telling this class, by a submit key or by being
    // deactivated. The stored handle then still points to it, so the field's own state decides.
    return f && f->focused() && f->isActiveAndEnabled() ? f : nullptr;
}

void EventSystem::focus(InputField* field) {
    InputField* current = focused_.get();
    focused_ = field;
    // The old field's end handlers run before the new field starts editing. Pressing the field
    // already being edited does neither, so its caret stays where it was.
    if (current && current != field) current->endEdit();
    if (field && !field->focused()) field->focus();
}

void EventSystem::textInput(std::string_view utf8) {
    if (InputField* f = focusedField()) f->insert(utf8);
}

void EventSystem::editKey(InputField::Key key) {
    if (InputField* f = focusedField()) f->key(key);
}

void EventSystem::compose(std::string_view utf8, int cursor) {
    if (InputField* f = focusedField()) f->compose(utf8, cursor);
}

std::optional<glm::vec2> EventSystem::screenCentre(const SceneObject& element) {
    const RectTransform* rt = element.get<RectTransform>();
    if (!rt) return std::nullopt;
    // Takes the full rectangle, not the part a scroll view shows, so a pointer at this point may
    // miss an element that is scrolled out of sight.
    return rt->screenRect().center();
}

SceneObject* EventSystem::findClickable(std::string_view label) const {
    SceneObject* found = nullptr;
    scene_.forEachObject([&](SceneObject& o) {
        // The visit goes on after a match, so testing found first is what keeps the earliest
        // object.
        if (found || !o.activeInHierarchy() || !accepts(o)) return;
        const EventBindings* b = enabledOn<EventBindings>(o);
        if (b && b->isBound(PointerEventType::Click, label)) found = &o;
    });
    return found;
}

}  // namespace platform
