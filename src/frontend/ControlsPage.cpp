/*
 * Runs the key binding panel as a small state machine: choosing a place records its row and slot
 * and starts a KeyCapture wait, the next accepted press comes back through take, and the outcome
 * goes to the preferences through the binding. frame redraws tabs, rows and message from the
 * bindings and the waiting state, so a handler changes state first and then calls say, which
 * redraws. A waitingRow_ of -1 means that no place is waiting.
 */
#include "frontend/ControlsPage.h"

#include <algorithm>

#include "core/KeyTables.h"
#include "core/PrefsKeys.h"
#include "platform/input/KeyCapture.h"
#include "platform/input/PadButton.h"
#include "platform/input/Scancode.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace frontend {

namespace controls = core::controls;
namespace sc = platform::scancode;
namespace pad = platform::padbutton;

namespace {

// "Siren 1" for a key, "Siren 1 (pad)" for the pad button.
std::string placeName(std::string_view action, bool forPad, std::string_view padWord) {
    // padWord counts only for a pad place; for a key the action's name is returned alone.
    return std::string(action) + (forPad ? " (" + std::string(padWord) + ")" : "");
}

// The refusal of a key or button, `english` and `turkish` its names: one of another context is
// named with it, as those are the ones live everywhere.
std::pair<std::string, std::string> usedBy(const controls::Holder& holder, const controls::Context& context,
                                           const std::string& english, const std::string& turkish) {
    // Contexts are compared by address, so both must be entries of the same table; a copy would
    // count as another context. Within one context the text is just "K is already used by Siren
    // 1".
    const bool elsewhere = holder.context != &context;
    return {english + " is already used by " + std::string(holder.action->english) +
                (elsewhere ? " (" + std::string(holder.context->english) + ")" : ""),
            turkish + " zaten " + std::string(holder.action->turkish) +
                (elsewhere ? " (" + std::string(holder.context->turkish) + ")" : "") + " için kullanılıyor"};
}

}  // namespace

void ControlsPage::reflect(platform::Reflection& r) {
    r.operation("Reset", this, &ControlsPage::Reset);
    // Numbered from 1 for page and row 0.
    r.operationFamily("Page", 1, static_cast<int>(controls::contexts().size()), [this](int n) { show(n - 1); });
    // The operations cover the longest page; on a shorter one, choose ignores a number past the
    // last action.
    const int rows = static_cast<int>(controls::mostActions());
    r.operationFamily("Key", 1, rows, [this](int n) { choose(n - 1, 0); });
    r.operationFamily("SecondKey", 1, rows, [this](int n) { choose(n - 1, 1); });
    r.operationFamily("Pad", 1, rows, [this](int n) { choose(n - 1, kPadSlot); });
    r.field("page", page);
    r.field("message", message);
}

void ControlsPage::Reset() {
    // The wait ends before the bindings are reset, so that a later press cannot still be taken for
    // the place chosen earlier.
    scene().system<platform::KeyCapture>().cancel();
    waitingRow_ = -1;
    controls::resetAll(prefs());
    say("Every key and button is back to its default", "Tüm tuşlar varsayılana döndü");
}

void ControlsPage::show(int context) {
    if (context < 0 || context >= static_cast<int>(controls::contexts().size())) return;
    // A waiting row is an index into the current page, so the wait must not outlive a page change:
    // the same row would then mean another action.
    if (waitingRow_ >= 0) scene().system<platform::KeyCapture>().cancel();
    waitingRow_ = -1;
    page = context;
    say("", "");
}

void ControlsPage::choose(int row, int slot) {
    const controls::Context& context = controls::contexts()[static_cast<std::size_t>(page)];
    if (row < 0 || row >= static_cast<int>(context.actions.size())) return;
    const controls::Action& action = context.actions[static_cast<std::size_t>(row)];
    // An action whose pad control is fixed has no button to choose, so the request is dropped
    // before any wait starts.
    if (slot == kPadSlot && !action.binding->hasPadButton()) return;
    waitingRow_ = row;
    waitingSlot_ = slot;
    // The wait has to be registered before say is called: say redraws, and frame puts waitingRow_
    // back to -1 when the capture is not waiting for this panel, which would lose the place just
    // chosen.
    scene().system<platform::KeyCapture>().wait(*this,
                                                [this](const platform::KeyCapture::Press& p) { return take(p); });
    if (slot == kPadSlot)
        say("Press a pad button for " + std::string(action.english) + " (Esc or the pad's Back cancels, Delete clears)",
            std::string(action.turkish) +
                " için kumandada bir tuşa bas (Esc ya da kumandanın Back tuşu iptal eder, Delete siler)");
    else
        say("Press a key for " + std::string(action.english) + " (Esc cancels, Delete clears)",
            std::string(action.turkish) + " için bir tuşa bas (Esc iptal eder, Delete siler)");
}

bool ControlsPage::take(const platform::KeyCapture::Press& press) {
    const bool forPad = waitingSlot_ == kPadSlot;
    // A press of the other kind is let pass (the wait goes on), except the ways out: Esc and
    // Delete from the keyboard, and the pad's B, or its Back while a pad button is awaited.
    const bool givesUp = press.scancode == sc::kEscape || pad::names(press.padButton, forPad ? pad::kGiveUp : "b");
    const bool clears = press.scancode == sc::kDelete;
    const std::string_view button = pad::find(press.padButton);
    // Returning false keeps the wait going. While a key is awaited, a pad press without a scancode
    // ends here; while a pad button is awaited, a letter key does, as it names no button.
    if (!givesUp && !clears && (forPad ? button.empty() : press.scancode == sc::kNone)) return false;
    const int row = waitingRow_;
    // Cleared before any message, because say redraws and the place would otherwise still show
    // "..." instead of its new binding. waitingSlot_ stays as it is, since the clearing below and
    // takeKey still need it.
    waitingRow_ = -1;
    const controls::Context& context = controls::contexts()[static_cast<std::size_t>(page)];
    // The page is looked up again at the press, so the row is checked again too; one that no
    // longer fits ends the wait without a change.
    if (row < 0 || row >= static_cast<int>(context.actions.size())) return true;
    const controls::Action& action = context.actions[static_cast<std::size_t>(row)];
    const std::string english = placeName(action.english, forPad, "pad");
    const std::string turkish = placeName(action.turkish, forPad, "kumanda");
    if (givesUp) {
        say("Nothing changed", "Değişiklik yapılmadı");
    } else if (clears) {  // the way to leave an action with one key, or none
        // Emptying a place cannot clash with another action, so it is written directly, without
        // the holder check of rebind and rebindPad. For keys only the chosen slot is emptied; the
        // other keeps its key.
        if (forPad) action.binding->setPad(prefs(), "");
        else action.binding->set(prefs(), waitingSlot_, sc::kNone);
        say(english + ": -", turkish + ": -");
    } else if (forPad) {
        takePad(context, action, button);
    } else {
        takeKey(context, action, press.scancode);
    }
    return true;
}

void ControlsPage::takeKey(const controls::Context& context, const controls::Action& action, int code) {
    const std::string key = controls::keyCaption(code);
    // A returned holder means the key was refused, so its name goes into the message; an empty
    // result means the key was bound.
    if (const auto holder = controls::rebind(prefs(), context, action, waitingSlot_, code)) {
        // A key caption has one form for both languages, so it is passed twice; pad captions come
        // in two.
        auto [english, turkish] = usedBy(*holder, context, key, key);
        say(std::move(english), std::move(turkish));
        return;
    }
    say(std::string(action.english) + ": " + key, std::string(action.turkish) + ": " + key);
}

void ControlsPage::takePad(const controls::Context& context, const controls::Action& action, std::string_view button) {
    const std::string english = controls::padButtonCaption(button, false);
    const std::string turkish = controls::padButtonCaption(button, true);
    if (const auto holder = controls::rebindPad(prefs(), context, action, button)) {
        auto [refusedEnglish, refusedTurkish] = usedBy(*holder, context, english, turkish);
        say(std::move(refusedEnglish), std::move(refusedTurkish));
        return;
    }
    say(placeName(action.english, true, "pad") + ": " + english,
        placeName(action.turkish, true, "kumanda") + ": " + turkish);
}

void ControlsPage::say(std::string english, std::string turkish) {
    // Both languages are kept so that frame can switch the message when the language changes. They
    // are stored before the redraw, which makes the new text show at once.
    english_ = std::move(english);
    turkish_ = std::move(turkish);
    frame();
}

void ControlsPage::deactivated() {
    platform::KeyCapture& capture = scene().system<platform::KeyCapture>();
    // Only this panel's own wait is cancelled; one that another script has started since then goes
    // on.
    if (capture.waitingFor(*this)) capture.cancel();
    waitingRow_ = -1;
    english_.clear();
    turkish_.clear();
}

void ControlsPage::frame() {
    const bool turkish = core::keys::turkishChosen(prefs());
    const std::span<const controls::Context> all = controls::contexts();
    // page is also a scene field, so it is brought into range before it is used as an index: with
    // five contexts, 7 becomes 4. The table must hold at least one context, or the upper bound
    // would fall below 0.
    page = std::clamp(page, 0, static_cast<int>(all.size()) - 1);
    // Another wait took the keyboard over.
    if (waitingRow_ >= 0 && !scene().system<platform::KeyCapture>().waitingFor(*this)) waitingRow_ = -1;
    for (std::size_t c = 0; c < all.size(); ++c) {
        // The scene may supply fewer tabs than there are contexts, or leave some empty; those are
        // skipped.
        if (c < tabs.size() && tabs[c]) tabs[c]->setColor(static_cast<int>(c) == page ? chosenTabColor : tabColor);
        if (c < tabCaptions.size() && tabCaptions[c])
            tabCaptions[c]->setText(std::string(turkish ? all[c].turkish : all[c].english));
    }
    const controls::Context& context = all[static_cast<std::size_t>(page)];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const bool used = i < context.actions.size();
        if (r.row) r.row->setActive(used);
        // The texts of a hidden row are left as they were, and are set again once a page uses the
        // row.
        if (!used) continue;
        const controls::Action& a = context.actions[i];
        if (r.action) r.action->setText(std::string(turkish ? a.turkish : a.english));
        const bool choosable = a.binding->hasPadButton();
        if (r.pad) {
            // The fixed pad text and the pad button share the row's pad place: one is shown
            // exactly when the other is hidden.
            r.pad->object().setActive(!choosable);
            r.pad->setText(std::string(turkish ? a.padTurkish : a.padEnglish));
        }
        if (r.padButton) r.padButton->setActive(choosable);
        if (r.padButtonCaption && choosable) {
            const bool waiting = waitingRow_ == static_cast<int>(i) && waitingSlot_ == kPadSlot;
            r.padButtonCaption->setText(waiting ? "..." : controls::padCaption(prefs(), a, turkish));
        }
        for (int slot = 0; slot < platform::KeyBinding::kSlots; ++slot) {
            const platform::Ref<platform::Text>& caption = r.keys[static_cast<std::size_t>(slot)];
            if (!caption) continue;
            // Row and slot must both match, so only the one place being chosen shows "...", not
            // the action's other key.
            const bool waiting = waitingRow_ == static_cast<int>(i) && waitingSlot_ == slot;
            caption->setText(waiting ? "..." : controls::keyCaption(a.binding->key(prefs(), slot)));
        }
    }
    if (message) message->setText(turkish ? turkish_ : english_);
}

}  // namespace frontend
