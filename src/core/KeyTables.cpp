/*
 * Lists what the player can control, grouped into contexts whose rows pair a key binding with
 * captions in two languages, and changes those bindings on request. The tables are constant; what
 * changes is the preferences store passed in, through the binding each row points to. A rebind
 * first asks firstLive for an action that already has the key or button in a context live at the
 * same time; if there is one, nothing is written and that holder is returned. Pointers handed out
 * lead into the static tables, so they stay valid, and an action is identified by its address.
 */
#include "core/KeyTables.h"

#include <algorithm>

#include "platform/ui/MenuNavigator.h"

namespace core::controls {
namespace {

using Nav = platform::MenuNavigator;

// Points at the navigator's own binding, so menus and this table share one. The index is a
// position in kKeyBindings, so the rows of kMenus must follow that order; an index past its end
// does not compile here.
constexpr const KeyBinding* menuBinding(std::size_t i) { return &Nav::kKeyBindings[i].binding; }

// clang-format off
constexpr Action kDriving[] = {
    {&kThrottle, "Accelerate", "Gaz", "RT", "RT"},
    {&kBrake, "Brake", "Fren", "LT", "LT"},
    {&kSteerLeft, "Steer left", "Sola dön", "LS ←", "LS ←"},
    {&kSteerRight, "Steer right", "Sağa dön", "LS →", "LS →"},
    {&kHandbrake, "Handbrake", "El freni", "", ""},
    {&kDriveGear, "Drive gear", "İleri vites", "", ""},
    {&kReverseGear, "Reverse gear", "Geri vites", "", ""},
    {&kCameraView, "Camera view", "Kamera görünümü", "", ""},
    {&kLookBack, "Look back (hold)", "Arkaya bak (basılı tut)", "", ""},
    {&kGetOut, "Get out", "Araçtan in", "", ""},
    {&kPause, "Pause", "Duraklat", "", ""},
};
// clang-format on

// clang-format off
constexpr Action kPolice[] = {
    {&kSiren1, "Siren 1", "Siren 1", "", ""},
    {&kSiren2, "Siren 2", "Siren 2", "", ""},
    {&kRadio, "Radio", "Telsiz", "", ""},
    {&kLightBar, "Light bar", "Tepe lambası", "", ""},
    {&kFlashers, "Flashers", "Flaşörler", "", ""},
    {&kLeftSignal, "Left indicator", "Sol sinyal", "", ""},
    {&kHazard, "Hazard lights", "Dörtlüler", "", ""},
    {&kRightSignal, "Right indicator", "Sağ sinyal", "", ""},
    {&kPullOver, "Pull over", "Kenara çek", "", ""},
    {&kArrest, "Arrest", "Tutukla", "", ""},
    {&kRelease, "Release", "Serbest bırak", "", ""},
};
// clang-format on

// clang-format off
constexpr Action kOnFoot[] = {
    {&kWalkForward, "Walk forward", "İleri yürü", "LS ↑", "LS ↑"},
    {&kWalkBack, "Walk back", "Geri yürü", "LS ↓", "LS ↓"},
    {&kWalkLeft, "Walk left", "Sola yürü", "LS ←", "LS ←"},
    {&kWalkRight, "Walk right", "Sağa yürü", "LS →", "LS →"},
    {&kTurnLeft, "Turn left", "Sola bak", "RS ←", "RS ←"},
    {&kTurnRight, "Turn right", "Sağa bak", "RS →", "RS →"},
    {&kJump, "Jump", "Zıpla", "", ""},
    {&kGetIn, "Get in", "Araca bin", "", ""},
    {&kWalkPause, "Pause", "Duraklat", "", ""},
};
// clang-format on

// clang-format off
constexpr Action kMenus[] = {
    {menuBinding(0), "Up", "Yukarı", "D-pad ↑", "Yön ↑"},
    {menuBinding(1), "Down", "Aşağı", "D-pad ↓", "Yön ↓"},
    {menuBinding(2), "Left", "Sol", "D-pad ←", "Yön ←"},
    {menuBinding(3), "Right", "Sağ", "D-pad →", "Yön →"},
    {menuBinding(4), "Next (Shift: previous)", "Sonraki (Shift: önceki)", "", ""},
    {menuBinding(5), "Choose", "Seç", "A", "A"},
    {menuBinding(6), "Back", "Geri", "B", "B"},
};
// clang-format on

// clang-format off
constexpr Action kReplay[] = {
    {&kReplayPause, "Pause / play", "Duraklat / oynat", "", ""},
    {&kReplaySlower, "Slower", "Daha yavaş", "", ""},
    {&kReplayFaster, "Faster", "Daha hızlı", "", ""},
    {&kReplaySeekBack, "Back 5 s", "5 sn geri", "", ""},
    {&kReplaySeekForward, "Ahead 5 s", "5 sn ileri", "", ""},
    {&kReplayCamera, "Next camera", "Sonraki kamera", "", ""},
    {&kReplayForward, "Camera forward (hold)", "Kamera ileri (basılı tut)", "", ""},
    {&kReplayBack, "Camera back (hold)", "Kamera geri (basılı tut)", "", ""},
    {&kReplayLeft, "Camera left (hold)", "Kamera sola (basılı tut)", "", ""},
    {&kReplayRight, "Camera right (hold)", "Kamera sağa (basılı tut)", "", ""},
    {&kReplayUp, "Camera up (hold)", "Kamera yukarı (basılı tut)", "", ""},
    {&kReplayDown, "Camera down (hold)", "Kamera aşağı (basılı tut)", "", ""},
};
// clang-format on

// clang-format off
constexpr Action kConsoleActions[] = {
    {&kConsole, "Open the console", "Konsolu aç", "", ""},
    {&kFullScreen, "Full screen (also Alt+Enter)", "Tam ekran (Alt+Enter da)", "", ""},
};
// clang-format on

struct PadCaption {
    // `button` is the name padButtonCaption searches for, matched exactly; the other two are what
    // the player reads.
    std::string_view button, english, turkish;
};

// clang-format off
constexpr PadCaption kPadCaptions[] = {
    {"a", "A", "A"},
    {"b", "B", "B"},
    {"x", "X", "X"},
    {"y", "Y", "Y"},
    {"start", "Start", "Start"},
    {"leftstick", "LS press", "LS'ye bas"},
    {"rightstick", "RS press", "RS'ye bas"},
    {"leftshoulder", "LB", "LB"},
    {"rightshoulder", "RB", "RB"},
    {"dpup", "D-pad ↑", "Yön ↑"},
    {"dpdown", "D-pad ↓", "Yön ↓"},
    {"dpleft", "D-pad ←", "Yön ←"},
    {"dpright", "D-pad →", "Yön →"},
    {"misc1", "Misc", "Ek tuş"},
    {"paddle1", "P1", "P1"},
    {"paddle2", "P2", "P2"},
    {"paddle3", "P3", "P3"},
    {"paddle4", "P4", "P4"},
    {"touchpad", "Touchpad", "Dokunmatik"},
};
// clang-format on

enum Screen { kCarScreen, kWalkingScreen, kMenuScreen, kEveryScreen };

// clang-format off
constexpr Context kContexts[] = {
    {"driving", "DRIVING", "SÜRÜŞ", kDriving, kCarScreen},
    {"police", "POLICE WORK", "POLİS İŞİ", kPolice, kCarScreen},
    {"onFoot", "ON FOOT", "YAYA", kOnFoot, kWalkingScreen},
    {"menus", "MENUS", "MENÜLER", kMenus, kMenuScreen},
    {"replay", "REPLAY", "TEKRAR", kReplay, kMenuScreen},
    {"console", "CONSOLE", "KONSOL", kConsoleActions, kEveryScreen, true},
};
// clang-format on

}  // namespace

std::span<const Context> contexts() { return kContexts; }

// The match is exact, case included. An unknown name gives null, which the caller must test for.
const Context* findContext(std::string_view name) {
    const auto* const it =
        std::find_if(std::begin(kContexts), std::end(kContexts), [&](const Context& c) { return c.name == name; });
    return it == std::end(kContexts) ? nullptr : &*it;
}

// Searches by the binding's action name, not by caption, and only within this context: the caption
// "Pause" stands in both the driving and the on-foot table, each time with a different binding.
const Action* findAction(const Context& context, std::string_view name) {
    const auto it = std::find_if(context.actions.begin(), context.actions.end(),
                                 [&](const Action& a) { return a.binding->action == name; });
    return it == context.actions.end() ? nullptr : &*it;
}

// Takes the longest table, not the sum: rows of 11, 11, 9, 7, 12 and 2 give 12.
std::size_t mostActions() {
    std::size_t most = 0;
    for (const Context& c : kContexts) most = std::max(most, c.actions.size());
    return most;
}

namespace {

// The first action live together with `context` that `holds` says has the key or button.
template <class Holds>
std::optional<Holder> firstLive(const Context& context, Holds holds) {
    for (const Context& c : kContexts) {
        // A context is passed over only if its screen differs and neither side is marked
        // `everywhere`. Asking for "police" therefore checks driving, police and console but not
        // onFoot, so walking and driving may share a key. Asking for "console" checks every
        // context. With several matches, table order decides which one is reported.
        if (c.screen != context.screen && !c.everywhere && !context.everywhere) continue;
        for (const Action& a : c.actions)
            if (holds(a)) return Holder{&c, &a};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Holder> holderOf(const platform::PrefsStore& prefs, const Context& context, const Action& action,
                               int slot, int code) {
    // Having no key is never a conflict, so any number of slots can be empty.
    if (code == platform::scancode::kNone) return std::nullopt;
    return firstLive(context, [&](const Action& a) {
        // Compares addresses, so `action` must be a reference into the tables, such as findAction
        // gives; a copy would be taken for another action and could conflict with itself.
        if (&a != &action) return a.binding->has(prefs, code);
        // For the action itself the slot being set is ignored, so entering its present key again
        // is accepted. The same key in another of its slots counts as taken, and the action is
        // then reported as its own holder.
        for (int other = 0; other < KeyBinding::kSlots; ++other)
            if (other != slot && a.binding->key(prefs, other) == code) return true;
        return false;
    });
}

std::optional<Holder> rebind(platform::PrefsStore& prefs, const Context& context, const Action& action, int slot,
                             int code) {
    // On a conflict the store stays untouched and the caller learns who has the key; an empty
    // result means the key was written. kNone always passes this check and goes on to set.
    if (auto holder = holderOf(prefs, context, action, slot, code)) return holder;
    action.binding->set(prefs, slot, code);
    return std::nullopt;
}

std::optional<Holder> padHolderOf(const platform::PrefsStore& prefs, const Context& context, const Action& action,
                                  std::string_view button) {
    // A button the action already has is accepted at once, without looking at the others. Past
    // this point the action cannot match itself, so the search needs no address test as in
    // holderOf.
    if (button.empty() || action.binding->hasPad(prefs, button)) return std::nullopt;
    return firstLive(context, [&](const Action& a) { return a.binding->hasPad(prefs, button); });
}

std::optional<Holder> rebindPad(platform::PrefsStore& prefs, const Context& context, const Action& action,
                                std::string_view button) {
    // Same contract as rebind: a returned holder means nothing was stored.
    if (auto holder = padHolderOf(prefs, context, action, button)) return holder;
    action.binding->setPad(prefs, button);
    return std::nullopt;
}

// A button name without a row in kPadCaptions shows as "-".
std::string padButtonCaption(std::string_view button, bool turkish) {
    for (const PadCaption& c : kPadCaptions)
        if (c.button == button) return std::string(turkish ? c.turkish : c.english);
    return "-";
}

std::string padCaption(const platform::PrefsStore& prefs, const Action& action, bool turkish) {
    // A binding with a pad button of its own shows the one now in the preferences, so the caption
    // follows a rebind. Other actions show the fixed text of their table row.
    if (action.binding->hasPadButton()) return padButtonCaption(action.binding->padButton(prefs), turkish);
    return std::string(turkish ? action.padTurkish : action.padEnglish);
}

std::string keyCaption(int code) {
    const std::string name = sc::label(code);
    // Codes without a label get a dash, so the caption is never blank.
    return name.empty() ? "-" : name;
}

// Works through the tables, so a new binding needs a row in some context to be reset here. The
// menu rows point at the navigator's bindings, so those are reset too. No conflict check is made
// on the way.
void resetAll(platform::PrefsStore& prefs) {
    for (const Context& c : kContexts)
        for (const Action& a : c.actions) a.binding->reset(prefs);
}

}  // namespace core::controls
