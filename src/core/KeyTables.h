#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/input/KeyBinding.h"
#include "platform/input/Scancode.h"

namespace platform {
class PrefsStore;
}

// The game's key bindings, one table per context. A key is checked against the other keys of its
// own context and of those live at the same time: driving and police work share the car's
// screen, walking and the menus each have the keyboard to themselves, and the console and window
// context is live everywhere, so its keys are checked against every context. Stored as
// KeyBinding says: "keys.driving.throttle" = scancode. Pad buttons follow the same rule, each
// against the pad buttons of the same actions; the pad's sticks and triggers, and its menu
// buttons (the d-pad, A and B in an open menu), are fixed.
namespace core::controls {

using platform::KeyBinding;
namespace sc = platform::scancode;

// Driving.
inline constexpr KeyBinding kThrottle{"driving", "throttle", {sc::kUp, sc::letter('W')}};
inline constexpr KeyBinding kBrake{"driving", "brake", {sc::kDown, sc::letter('S')}};
inline constexpr KeyBinding kSteerLeft{"driving", "steerLeft", {sc::kLeft, sc::letter('A')}};
inline constexpr KeyBinding kSteerRight{"driving", "steerRight", {sc::kRight, sc::letter('D')}};
inline constexpr KeyBinding kHandbrake{"driving", "handbrake", {sc::kSpace}, "a"};
inline constexpr KeyBinding kDriveGear{"driving", "driveGear", {sc::letter('E')}, "rightshoulder"};
inline constexpr KeyBinding kReverseGear{"driving", "reverseGear", {sc::letter('Q'), sc::letter('R')}, "leftshoulder"};
inline constexpr KeyBinding kCameraView{"driving", "view", {sc::letter('C')}};
inline constexpr KeyBinding kLookBack{"driving", "lookBack", {sc::letter('B')}, "rightstick"};
inline constexpr KeyBinding kGetOut{"driving", "getOut", {sc::letter('F')}};
inline constexpr KeyBinding kPause{"driving", "pause", {sc::kEscape}};

// Equipment and police work.
inline constexpr KeyBinding kSiren1{"police", "siren1", {sc::digit(1)}, "x"};
inline constexpr KeyBinding kSiren2{"police", "siren2", {sc::digit(2)}};
inline constexpr KeyBinding kRadio{"police", "radio", {sc::letter('T')}};
inline constexpr KeyBinding kLightBar{"police", "lightBar", {sc::letter('L')}, "y"};
inline constexpr KeyBinding kFlashers{"police", "flashers", {sc::letter('K')}};
inline constexpr KeyBinding kLeftSignal{"police", "leftSignal", {sc::letter('Z')}, "dpleft"};
inline constexpr KeyBinding kHazard{"police", "hazard", {sc::letter('H')}, "dpdown"};
inline constexpr KeyBinding kRightSignal{"police", "rightSignal", {sc::letter('X')}, "dpright"};
inline constexpr KeyBinding kPullOver{"police", "pullOver", {sc::letter('P')}, "dpup"};
inline constexpr KeyBinding kArrest{"police", "arrest", {sc::letter('J')}, "x"};
inline constexpr KeyBinding kRelease{"police", "release", {sc::letter('G')}, "b"};

// On foot.
inline constexpr KeyBinding kWalkForward{"onFoot", "forward", {sc::kUp, sc::letter('W')}};
inline constexpr KeyBinding kWalkBack{"onFoot", "back", {sc::kDown, sc::letter('S')}};
inline constexpr KeyBinding kWalkLeft{"onFoot", "left", {sc::kLeft, sc::letter('A')}};
inline constexpr KeyBinding kWalkRight{"onFoot", "right", {sc::kRight, sc::letter('D')}};
inline constexpr KeyBinding kTurnLeft{"onFoot", "turnLeft", {sc::letter('Q')}};
inline constexpr KeyBinding kTurnRight{"onFoot", "turnRight", {sc::letter('E')}};
inline constexpr KeyBinding kJump{"onFoot", "jump", {sc::kSpace}, "a"};
inline constexpr KeyBinding kGetIn{"onFoot", "getIn", {sc::letter('F')}};
inline constexpr KeyBinding kWalkPause{"onFoot", "pause", {sc::kEscape}};

// The replay viewer, over the menus: none of the menus' keys. The movement keys fly the free
// camera and swing the orbit round the car, while held.
inline constexpr KeyBinding kReplayPause{"replay", "pause", {sc::kSpace}};
inline constexpr KeyBinding kReplaySlower{"replay", "slower", {sc::kLeftBracket}};
inline constexpr KeyBinding kReplayFaster{"replay", "faster", {sc::kRightBracket}};
inline constexpr KeyBinding kReplaySeekBack{"replay", "seekBack", {sc::kComma}};
inline constexpr KeyBinding kReplaySeekForward{"replay", "seekForward", {sc::kPeriod}};
inline constexpr KeyBinding kReplayCamera{"replay", "camera", {sc::letter('C')}};
inline constexpr KeyBinding kReplayForward{"replay", "forward", {sc::letter('W')}};
inline constexpr KeyBinding kReplayBack{"replay", "back", {sc::letter('S')}};
inline constexpr KeyBinding kReplayLeft{"replay", "left", {sc::letter('A')}};
inline constexpr KeyBinding kReplayRight{"replay", "right", {sc::letter('D')}};
inline constexpr KeyBinding kReplayUp{"replay", "up", {sc::letter('E')}};
inline constexpr KeyBinding kReplayDown{"replay", "down", {sc::letter('Q')}};

// The console and the window, live everywhere. Alt+Enter also switches full screen.
inline constexpr KeyBinding kConsole{"console", "open", {sc::kGrave}};
inline constexpr KeyBinding kFullScreen{"console", "fullScreen", {sc::function(11)}};

// A row of the controls panel.
struct Action {
    const KeyBinding* binding;
    std::string_view english, turkish;
    // The pad's fixed control for it (a trigger, a stick, a menu button), empty for none; left
    // empty where the binding has a pad button of its own, which padCaption names.
    std::string_view padEnglish, padTurkish;
};

struct Context {
    std::string_view name;  // as in the store keys and the console's `bind`
    std::string_view english, turkish;
    std::span<const Action> actions;
    int screen;               // contexts with the same screen are live together
    bool everywhere = false;  // live in every other context too
};

// The six contexts, in the panel's order: driving, police, onFoot, menus, replay, console.
std::span<const Context> contexts();
const Context* findContext(std::string_view name);
const Action* findAction(const Context& context, std::string_view name);
// The most actions one context has: the panel's row count.
std::size_t mostActions();

// Who already has a key that would go into `slot` of `action`: an action of a context live
// together with `context` (the same action's other slot included), or of a context that is live
// everywhere, or of any context when `context` is the one live everywhere. Nothing for a free key
// or no key.
struct Holder {
    const Context* context;
    const Action* action;
};
std::optional<Holder> holderOf(const platform::PrefsStore& prefs, const Context& context, const Action& action,
                               int slot, int code);

// Puts `code` in a slot unless a Holder has it; returns the holder that refused it.
std::optional<Holder> rebind(platform::PrefsStore& prefs, const Context& context, const Action& action, int slot,
                             int code);

// The same for pad buttons: who else, live together with `context` as above, has the pad button
// `button` now. Nothing for the button `action` has already, or for none.
std::optional<Holder> padHolderOf(const platform::PrefsStore& prefs, const Context& context, const Action& action,
                                  std::string_view button);
// Binds a pad button (a name PadButton knows) to an action that has one, unless a holder has it.
std::optional<Holder> rebindPad(platform::PrefsStore& prefs, const Context& context, const Action& action,
                                std::string_view button);

// A pad button's name for the player ("X", "D-pad ←", "RS press"), "-" for none.
std::string padButtonCaption(std::string_view button, bool turkish);
// The pad's control for an action as the KEYS panel shows it: the button bound now where it can
// be rebound, else the fixed control.
std::string padCaption(const platform::PrefsStore& prefs, const Action& action, bool turkish);

// A key's name for the player, as the current layout labels it ("W", "Left Shift"), "-" for no key.
std::string keyCaption(int code);

// Writes every binding's defaults, keys and pad buttons.
void resetAll(platform::PrefsStore& prefs);

}  // namespace core::controls
