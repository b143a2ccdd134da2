/*
 * Turns presses and drags on a pad into a capped vector and lets keys or a game pad stand in for
 * them. The pointer handlers write touch_ and touching_, hold() writes held_, and input() picks
 * one by touching_, so a touch hides the held value without erasing it. Each frame the knob is
 * placed from whichever was picked.
 */
#include "platform/character/Joystick.h"

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/replay/RunTape.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScriptsOf.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Divides only above length 1, so a zero vector never causes a division by zero: (3, 4) becomes
// (0.6, 0.8).
glm::vec2 capped(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1 ? v / length : v;
}

}  // namespace

void Joystick::wake() {
    EventBindings* b = object().get<EventBindings>();
    if (!b) b = &object().add<EventBindings>();
    b->bindHandler(PointerEventType::PressBegin, *this, "Joystick.touch", [this] { follow(); });
    b->bindHandler(PointerEventType::Drag, *this, "Joystick.drag", [this] { follow(); });
    b->bindHandler(PointerEventType::PressEnd, *this, "Joystick.letGo", [this] {
        touching_ = false;
        touch_ = {0, 0};
    });
}

// Clears held_ too, because hold() skips inactive joysticks and an old value would still be there
// on return.
void Joystick::deactivated() {
    touching_ = false;
    touch_ = held_ = {0, 0};
}

void Joystick::follow() {
    const PointerEvent* e = scene().system<EventSystem>().currentEvent();
    const RectTransform* rect = object().get<RectTransform>();
    if (!e || !rect) return;
    const UiRect r = rect->screenRect();
    if (r.width <= 0 || r.height <= 0) return;
    // On a 200 by 200 pad, a pointer 50 right of the centre and 100 above it gives (0.5, 1),
    // capped to about (0.45, 0.89).
    const glm::vec2 offset = e->position - r.center();
    // Screen y grows downwards; the stick's y is up.
    touch_ = capped({offset.x / (r.width * 0.5f), -offset.y / (r.height * 0.5f)});
    touching_ = true;
}

void Joystick::frame() {
    SceneObject* knob = object().child("Knob");
    RectTransform* pad = object().get<RectTransform>();
    RectTransform* k = knob ? knob->get<RectTransform>() : nullptr;
    if (!k || !pad) return;
    const glm::vec2 v = input();
    k->anchoredPosition = {v.x * pad->sizeDelta.x * 0.5f, -v.y * pad->sizeDelta.y * 0.5f};
}

bool Joystick::hold(Scene& scene, Side side, glm::vec2 value) {
    if (Engine::exists()) Engine::current().tape().sticksHeld(side == Side::Left ? 0 : 1, value);
    bool any = false;
    for (const Ref<Joystick>& stick : scene.system<ScriptsOf<Joystick>>().all()) {
        if (!stick->isActiveAndEnabled() || stick->side_ != side) continue;
        stick->held_ = capped(value);
        any = true;
    }
    return any;
}

bool Joystick::holdSticks(Scene& scene, glm::vec2 left, glm::vec2 right) {
    // Both calls run before the results are combined, so a left stick that took its value cannot
    // keep the right one from getting its own.
    const bool l = hold(scene, Side::Left, left);
    const bool r = hold(scene, Side::Right, right);
    return l || r;
}

}  // namespace platform
