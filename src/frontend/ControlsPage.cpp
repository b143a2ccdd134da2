/*
 * Redraws the key bindings page from the stored bindings every frame and changes them through a
 * short wait for one key. A button press goes to choose, which records the row and slot and asks
 * the scene's KeyCapture for a key; the capture calls take, which stores, clears or refuses it.
 * waitingRow_ is -1 when nothing is awaited, and take finds its action through both that row and
 * the current page, so the two must not drift apart during a wait. Outcomes are reported through
 * say, which redraws at once.
 */
#include "frontend/ControlsPage.h"

#include <algorithm>

#include "core/KeyTables.h"
#include "core/PrefsKeys.h"
#include "platform/input/KeyCapture.h"
#include "platform/input/Scancode.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace frontend {

namespace controls = core::controls;
namespace sc = platform::scancode;

// Operation names count from 1 and indices from 0, so "SecondKey3" calls choose(2, 1). Row
// operations are registered for the largest action count of the contexts, not for the page shown,
// which is why choose has to reject rows the current page lacks.
void ControlsPage::reflect(platform::Reflection& r) {
    r.operation("Reset", this, &ControlsPage::Reset);
    for (int c = 0; c < static_cast<int>(controls::contexts().size()); ++c)
        r.operation("Page" + std::to_string(c + 1), [this, c] { show(c); });
    for (int i = 0; i < static_cast<int>(controls::mostActions()); ++i) {
        r.operation("Key" + std::to_string(i + 1), [this, i] { choose(i, 0); });
        r.operation("SecondKey" + std::to_string(i + 1), [this, i] { choose(i, 1); });
    }
    r.field("page", page);
    r.field("message", message);
}

void ControlsPage::Reset() {
    // The wait ends before the bindings are reset, so a key pressed afterwards cannot be stored
    // over a fresh default.
    scene().system<platform::KeyCapture>().cancel();
    waitingRow_ = -1;
    controls::resetAll(prefs());
    say("Every key is back to its default", "Tüm tuşlar varsayılana döndü");
}

void ControlsPage::show(int context) {
    if (context < 0 || context >= static_cast<int>(controls::contexts().size())) return;
    // A wait belongs to the page it began on. If it outlived the change, take would look up the
    // same row number in the new context and rebind a different action.
    if (waitingRow_ >= 0) scene().system<platform::KeyCapture>().cancel();
    waitingRow_ = -1;
    page = context;
    say("", "");
}

// Uses page as an index without checking it, relying on show to refuse bad values and on frame to
// clamp whatever the scene or reflection put there.
void ControlsPage::choose(int row, int slot) {
    const controls::Context& context = controls::contexts()[static_cast<std::size_t>(page)];
    if (row < 0 || row >= static_cast<int>(context.actions.size())) return;
    waitingRow_ = row;
    waitingSlot_ = slot;
    // The wait has to be registered before say is called: say runs frame, which sets waitingRow_
    // back to -1 when the capture is not waiting for this page, and the "..." would not appear.
    scene().system<platform::KeyCapture>().wait(*this, [this](int code) { take(code); });
    const controls::Action& action = context.actions[static_cast<std::size_t>(row)];
    say("Press a key for " + std::string(action.english) + " (Esc cancels, Delete clears)",
        std::string(action.turkish) + " için bir tuşa bas (Esc iptal eder, Delete siler)");
}

void ControlsPage::take(int code) {
    const int row = waitingRow_;
    // Cleared before any return, so each outcome ends the wait and the redraw in say shows the
    // real key again instead of "...".
    waitingRow_ = -1;
    const controls::Context& context = controls::contexts()[static_cast<std::size_t>(page)];
    if (row < 0 || row >= static_cast<int>(context.actions.size())) return;
    if (code == sc::kEscape) {
        say("Nothing changed", "Değişiklik yapılmadı");
        return;
    }
    const controls::Action& action = context.actions[static_cast<std::size_t>(row)];
    if (code == sc::kDelete) {  // the way to leave an action with one key, or none
        action.binding->set(prefs(), waitingSlot_, sc::kNone);
        say(std::string(action.english) + ": -", std::string(action.turkish) + ": -");
        return;
    }
    const std::string key = controls::keyCaption(code);
    // An empty result means the key was stored. Otherwise it names the action and context that
    // hold the key, which the message needs, and the old binding stays.
    if (const auto holder = controls::rebind(prefs(), context, action, waitingSlot_, code)) {
        // A key of another context is named with it: those are the keys live everywhere.
        const bool elsewhere = holder->context != &context;
        say(key + " is already used by " + std::string(holder->action->english) +
                (elsewhere ? " (" + std::string(holder->context->english) + ")" : ""),
            key + " zaten " + std::string(holder->action->turkish) +
                (elsewhere ? " (" + std::string(holder->context->turkish) + ")" : "") + " için kullanılıyor");
        return;
    }
    say(std::string(action.english) + ": " + key, std::string(action.turkish) + ": " + key);
}

// Keeps both languages so that a message already on screen switches with the rest of the panel
// when the language changes.
void ControlsPage::say(std::string english, std::string turkish) {
    english_ = std::move(english);
    turkish_ = std::move(turkish);
    frame();
}

void ControlsPage::deactivated() {
    platform::KeyCapture& capture = scene().system<platform::KeyCapture>();
    // The capture is shared by the scene, so only a wait that is this page's own is cancelled;
    // another script's must survive the panel closing.
    if (capture.waitingFor(*this)) capture.cancel();
    waitingRow_ = -1;
    // Cleared directly rather than through say, which would redraw a panel that is closing. The
    // next activation redraws it with an empty message.
    english_.clear();
    turkish_.clear();
}

void ControlsPage::frame() {
    const bool turkish = core::keys::turkishChosen(prefs());
    const std::span<const controls::Context> all = controls::contexts();
    // page is a reflected field and may hold any number: with five contexts, 7 becomes 4 and -2
    // becomes 0. There must be at least one context, since clamp needs its upper bound not to be
    // below the lower.
    page = std::clamp(page, 0, static_cast<int>(all.size()) - 1);
    // Another wait took the keyboard over.
    if (waitingRow_ >= 0 && !scene().system<platform::KeyCapture>().waitingFor(*this)) waitingRow_ = -1;
    for (std::size_t c = 0; c < all.size(); ++c) {
        if (c < tabs.size() && tabs[c]) tabs[c]->setColor(static_cast<int>(c) == page ? chosenTabColor : tabColor);
        if (c < tabCaptions.size() && tabCaptions[c]) tabCaptions[c]->setText(std::string(turkish ? all[c].turkish : all[c].english));
    }
    const controls::Context& context = all[static_cast<std::size_t>(page)];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // With 8 rows and a context of 5 actions, rows 0 to 4 are filled and 5 to 7 hidden.
        // Actions beyond the last row are not shown, so rows should cover the longest context.
        const bool used = i < context.actions.size();
        if (r.row) r.row->setActive(used);
        if (!used) continue;
        const controls::Action& a = context.actions[i];
        if (r.action) r.action->setText(std::string(turkish ? a.turkish : a.english));
        if (r.pad) r.pad->setText(std::string(turkish ? a.padTurkish : a.padEnglish));
        for (int slot = 0; slot < platform::KeyBinding::kSlots; ++slot) {
            const platform::Ref<platform::Text>& caption = r.keys[static_cast<std::size_t>(slot)];
            if (!caption) continue;
            const bool waiting = waitingRow_ == static_cast<int>(i) && waitingSlot_ == slot;
            caption->setText(waiting ? "..." : controls::keyCaption(a.binding->key(prefs(), slot)));
        }
    }
    if (message) message->setText(turkish ? turkish_ : english_);
}

}  // namespace frontend
