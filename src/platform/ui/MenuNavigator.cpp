#include "platform/ui/MenuNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/input/KeyShortcut.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerOnly.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace platform {
namespace {

bool insidePointerOnly(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (const PointerOnly* g = p->get<PointerOnly>(); g && g->enabled()) return true;
    return false;
}

glm::vec2 centreOf(const SceneObject& o) { return *EventSystem::screenCentre(o); }

template <class T>
T* enabledOn(const SceneObject& o) {
    T* c = o.get<T>();
    return c && c->enabled() ? c : nullptr;
}

bool takesFocus(const SceneObject& o) {
    if (const Button* b = enabledOn<Button>(o)) return b->clickable();
    return enabledOn<Slider>(o) || enabledOn<InputField>(o);
}

constexpr float kOffToTheSide = 1e6f;  // pixels: more than any screen is wide

UiRect wholeScreen() {
    const System& sys = Engine::current().system();
    return {0, 0, static_cast<float>(sys.screenWidth()), static_cast<float>(sys.screenHeight())};
}

// On the screen, or on a scroll view in view that can bring it there (not one parked out of view,
// a panel that slides in).
bool reachable(const SceneObject& o, glm::vec2 centre, const UiRect& screen) {
    if (screen.contains(centre)) return true;
    const ScrollView* view = ScrollView::around(o);
    if (!view) return false;
    const UiRect page = view->object().get<RectTransform>()->screenRect();
    return page.overlaps(screen) && page.contains(centre);
}

}  // namespace

std::vector<SceneObject*> MenuNavigator::candidates() const {
    const UiRect screen = wholeScreen();
    std::vector<SceneObject*> buttons;
    std::vector<glm::vec2> centres;
    for (const Canvas* canvas : Canvas::inDrawOrder(scene_))
        canvas->forEachInDrawOrder([&](SceneObject& o) {
            if (!takesFocus(o) || !o.get<RectTransform>()) return;
            const glm::vec2 at = centreOf(o);
            if (!reachable(o, at, screen) || insidePointerOnly(o)) return;
            buttons.push_back(&o);
            centres.push_back(at);
        });
    // Covered elements are skipped: a press at the centre would reach whatever covers it. What a
    // scroll view hides is not covered: focusing it scrolls it into view.
    const std::vector<SceneObject*> receivers =
        scene_.system<EventSystem>().receiversAt(centres, EventSystem::Reach::Revealed);
    std::vector<SceneObject*> out;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (receivers[i] == buttons[i]) out.push_back(buttons[i]);
    return out;
}

const KeyBinding& MenuNavigator::bindingOf(Key key) {
    if (key == Key::Previous) key = Key::Next;
    for (const KeyBindingOf& k : kKeyBindings)
        if (k.key == key) return k.binding;
    return kKeyBindings.back().binding;
}

bool MenuNavigator::menuOpen() const { return !candidates().empty(); }

SceneObject* MenuNavigator::focused() const {
    SceneObject* f = focused_.get();
    // Only a UI element has a centre to press.
    return shown_ && f && f->activeInHierarchy() && f->get<RectTransform>() ? f : nullptr;
}

void MenuNavigator::focus(SceneObject& element) {
    focused_ = element;
    shown_ = true;
    if (ScrollView* view = ScrollView::around(element)) view->reveal(element, kRingGap);
}

bool MenuNavigator::handle(Key key) {
    EventSystem& events = scene_.system<EventSystem>();
    if (InputField* editing = events.focusedField()) {
        switch (key) {
            case Key::Left: editing->key(InputField::Key::Left); return true;
            case Key::Right: editing->key(InputField::Key::Right); return true;
            case Key::Press:
            case Key::Back: events.endEditing(); return true;
            default: events.endEditing(); break;  // and the focus moves on
        }
    }
    // Without a menu open, Esc and B are the scene's own shortcuts (Esc pauses, B may release).
    // A way back under a dialogue or an advert is out of a finger's reach, and so out of Esc's.
    if (key == Key::Back)
        return menuOpen() && KeyShortcut::pressAction(scene_, bindingOf(Key::Back), [&](const SceneObject& o) {
                   const std::optional<glm::vec2> at = EventSystem::screenCentre(o);
                   return at && wholeScreen().contains(*at) &&
                          events.receiverAt(*at, EventSystem::Reach::Revealed) == &o;
               });
    const std::vector<SceneObject*> all = candidates();
    if (all.empty()) return false;
    SceneObject* current = focused();
    if (!current) {
        // The first key only shows where the focus is; Press too, so nothing is pressed unseen.
        focus(*all.front());
        return true;
    }
    if (Slider* slider = enabledOn<Slider>(*current)) {
        if (key == Key::Press) return true;
        if (key == Key::Left || key == Key::Right) {
            slider->step(key == Key::Left ? -1 : 1);
            return true;
        }
    }
    if (key == Key::Press) {
        events.tapAt(centreOf(*current));
        shown_ = true;  // the tap does not count as the player's pointer
        return true;
    }
    move(key, all, *current);
    if (SceneObject* now = focused(); now && now != current)
        if (InputField* field = enabledOn<InputField>(*now)) events.edit(*field);
    return true;  // at the menu's edge the key is still the menu's
}

void MenuNavigator::move(Key key, const std::vector<SceneObject*>& all, SceneObject& current) {
    if (key == Key::Next || key == Key::Previous) {
        const std::size_t n = all.size();
        const auto at = std::find(all.begin(), all.end(), &current);
        std::size_t i = key == Key::Next ? 0 : n - 1;
        if (at != all.end()) i = (static_cast<std::size_t>(at - all.begin()) + (key == Key::Next ? 1 : n - 1)) % n;
        focus(*all[i]);
        return;
    }
    const bool vertical = key == Key::Up || key == Key::Down;
    const float sign = key == Key::Up || key == Key::Left ? -1.0f : 1.0f;
    // An element's extent along the move and across it, in the direction of the move.
    struct Span {
        float near, far, across0, across1, centre;
    };
    auto span = [&](const SceneObject& o) {
        const UiRect r = o.get<RectTransform>()->screenRect();
        const float a0 = vertical ? r.y : r.x, a1 = a0 + (vertical ? r.height : r.width);
        const float c0 = vertical ? r.x : r.y, c1 = c0 + (vertical ? r.width : r.height);
        return sign > 0 ? Span{a0, a1, c0, c1, (c0 + c1) / 2} : Span{-a1, -a0, c0, c1, (c0 + c1) / 2};
    };
    const Span from = span(current);
    SceneObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (SceneObject* o : all) {
        if (o == &current) continue;
        const Span to = span(*o);
        // Only what lies wholly beyond the focused element's far edge is that way.
        const float ahead = to.near - from.far;
        if (ahead < -1) continue;
        // Straight ahead (the spans across overlap) beats anything off to the side, however near;
        // then the nearest, and of those equally near, the one best lined up with the focus.
        const float aside = std::max(0.0f, std::max(to.across0, from.across0) - std::min(to.across1, from.across1));
        const float score = (aside > 0 ? kOffToTheSide : 0) + std::max(ahead, 0.0f) + 2 * aside +
                            0.01f * std::abs(to.centre - from.centre);
        if (score < bestScore) {
            bestScore = score;
            best = o;
        }
    }
    if (best) focus(*best);
}

void MenuNavigator::frame() {
    if (!shown_) return;
    const std::vector<SceneObject*> all = candidates();
    if (std::find(all.begin(), all.end(), focused_.get()) != all.end()) return;
    if (all.empty()) {
        focused_ = {};
        return;
    }
    // Back to the element the focus left when a dialogue or menu opened, once that closes; else
    // to the first element of the menu drawn on top, the one that just opened.
    SceneObject* left = focused_.get();
    if (SceneObject* back = returnTo_.get(); back && std::find(all.begin(), all.end(), back) != all.end()) {
        returnTo_ = {};
        focus(*back);
        return;
    }
    returnTo_ = left;
    // Its first element may sit a level deeper, in a row of its own (a stepper's - and +).
    const SceneObject* topMenu = all.back()->parent();
    focus(**std::find_if(all.begin(), all.end(), [&](const SceneObject* o) {
        for (const SceneObject* p = o->parent(); p; p = p->parent())
            if (p == topMenu) return true;
        return false;
    }));
}

}  // namespace platform
