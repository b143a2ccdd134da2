#include "core/KeyTables.h"

#include <algorithm>

#include "platform/ui/MenuNavigator.h"

namespace core::controls {
namespace {

using Nav = platform::MenuNavigator;

constexpr const KeyBinding* menuBinding(std::size_t i) { return &Nav::kKeyBindings[i].binding; }

constexpr Action kDriving[] = {
    {&kThrottle, "Accelerate", "Gaz", "RT", "RT"},
    {&kBrake, "Brake", "Fren", "LT", "LT"},
    {&kSteerLeft, "Steer left", "Sola dön", "LS ←", "LS ←"},
    {&kSteerRight, "Steer right", "Sağa dön", "LS →", "LS →"},
    {&kHandbrake, "Handbrake", "El freni", "A", "A"},
    {&kDriveGear, "Drive gear", "İleri vites", "RB", "RB"},
    {&kReverseGear, "Reverse gear", "Geri vites", "LB", "LB"},
    {&kCameraView, "Camera view", "Kamera görünümü", "", ""},
    {&kLookBack, "Look back (hold)", "Arkaya bak (basılı tut)", "RS press", "RS'ye bas"},
    {&kGetOut, "Get out", "Araçtan in", "", ""},
    {&kPause, "Pause", "Duraklat", "", ""},
};

constexpr Action kPolice[] = {
    {&kSiren1, "Siren 1", "Siren 1", "X", "X"},
    {&kSiren2, "Siren 2", "Siren 2", "", ""},
    {&kRadio, "Radio", "Telsiz", "", ""},
    {&kLightBar, "Light bar", "Tepe lambası", "Y", "Y"},
    {&kFlashers, "Flashers", "Flaşörler", "", ""},
    {&kLeftSignal, "Left indicator", "Sol sinyal", "D-pad ←", "Yön ←"},
    {&kHazard, "Hazard lights", "Dörtlüler", "D-pad ↓", "Yön ↓"},
    {&kRightSignal, "Right indicator", "Sağ sinyal", "D-pad →", "Yön →"},
    {&kPullOver, "Pull over", "Kenara çek", "D-pad ↑", "Yön ↑"},
    {&kArrest, "Arrest", "Tutukla", "X", "X"},
    {&kRelease, "Release", "Serbest bırak", "B", "B"},
};

constexpr Action kOnFoot[] = {
    {&kWalkForward, "Walk forward", "İleri yürü", "LS ↑", "LS ↑"},
    {&kWalkBack, "Walk back", "Geri yürü", "LS ↓", "LS ↓"},
    {&kWalkLeft, "Walk left", "Sola yürü", "LS ←", "LS ←"},
    {&kWalkRight, "Walk right", "Sağa yürü", "LS →", "LS →"},
    {&kTurnLeft, "Turn left", "Sola bak", "RS ←", "RS ←"},
    {&kTurnRight, "Turn right", "Sağa bak", "RS →", "RS →"},
    {&kJump, "Jump", "Zıpla", "A", "A"},
    {&kGetIn, "Get in", "Araca bin", "", ""},
    {&kWalkPause, "Pause", "Duraklat", "", ""},
};

constexpr Action kMenus[] = {
    {menuBinding(0), "Up", "Yukarı", "D-pad ↑", "Yön ↑"},
    {menuBinding(1), "Down", "Aşağı", "D-pad ↓", "Yön ↓"},
    {menuBinding(2), "Left", "Sol", "D-pad ←", "Yön ←"},
    {menuBinding(3), "Right", "Sağ", "D-pad →", "Yön →"},
    {menuBinding(4), "Next (Shift: previous)", "Sonraki (Shift: önceki)", "", ""},
    {menuBinding(5), "Choose", "Seç", "A", "A"},
    {menuBinding(6), "Back", "Geri", "B", "B"},
};

constexpr Action kConsoleActions[] = {
    {&kConsole, "Open the console", "Konsolu aç", "", ""},
    {&kFullScreen, "Full screen (also Alt+Enter)", "Tam ekran (Alt+Enter da)", "", ""},
};

enum Screen { kCarScreen, kWalkingScreen, kMenuScreen, kEveryScreen };

constexpr Context kContexts[] = {
    {"driving", "DRIVING", "SÜRÜŞ", kDriving, kCarScreen},
    {"police", "POLICE WORK", "POLİS İŞİ", kPolice, kCarScreen},
    {"onFoot", "ON FOOT", "YAYA", kOnFoot, kWalkingScreen},
    {"menus", "MENUS", "MENÜLER", kMenus, kMenuScreen},
    {"console", "CONSOLE", "KONSOL", kConsoleActions, kEveryScreen, true},
};

}  // namespace

std::span<const Context> contexts() { return kContexts; }

const Context* findContext(std::string_view name) {
    const auto it = std::find_if(std::begin(kContexts), std::end(kContexts), [&](const Context& c) { return c.name == name; });
    return it == std::end(kContexts) ? nullptr : &*it;
}

const Action* findAction(const Context& context, std::string_view name) {
    const auto it = std::find_if(context.actions.begin(), context.actions.end(),
                                 [&](const Action& a) { return a.binding->action == name; });
    return it == context.actions.end() ? nullptr : &*it;
}

std::size_t mostActions() {
    std::size_t most = 0;
    for (const Context& c : kContexts) most = std::max(most, c.actions.size());
    return most;
}

std::optional<Holder> holderOf(const platform::PrefsStore& prefs, const Context& context, const Action& action,
                               int slot, int code) {
    if (code == platform::scancode::kNone) return std::nullopt;
    for (const Context& c : kContexts) {
        if (c.screen != context.screen && !c.everywhere && !context.everywhere) continue;
        for (const Action& a : c.actions) {
            if (&a != &action) {
                if (a.binding->has(prefs, code)) return Holder{&c, &a};
                continue;
            }
            for (int other = 0; other < KeyBinding::kSlots; ++other)
                if (other != slot && a.binding->key(prefs, other) == code) return Holder{&c, &a};
        }
    }
    return std::nullopt;
}

std::optional<Holder> rebind(platform::PrefsStore& prefs, const Context& context, const Action& action, int slot,
                             int code) {
    if (auto holder = holderOf(prefs, context, action, slot, code)) return holder;
    action.binding->set(prefs, slot, code);
    return std::nullopt;
}

std::string keyCaption(int code) {
    const std::string name = sc::label(code);
    return name.empty() ? "-" : name;
}

void resetAll(platform::PrefsStore& prefs) {
    for (const Context& c : kContexts)
        for (const Action& a : c.actions) a.binding->reset(prefs);
}

}  // namespace core::controls
