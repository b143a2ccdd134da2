#include <map>
#include <string>
#include <vector>

#include <SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include "core/KeyTables.h"
#include "platform/input/PadButton.h"
#include "platform/prefs/PrefsStore.h"

namespace {

namespace controls = core::controls;

// Out of the box no key does two things on one screen: every default is free of every other.
TEST(KeyTables, TheDefaultsClashNowhere) {
    const platform::PrefsStore prefs;
    for (const controls::Context& c : controls::contexts())
        for (const controls::Action& a : c.actions)
            for (int slot = 0; slot < platform::KeyBinding::kSlots; ++slot) {
                const int code = a.binding->key(prefs, slot);
                const auto holder = controls::holderOf(prefs, c, a, slot, code);
                EXPECT_FALSE(holder) << c.name << "." << a.binding->action << " shares its key with "
                                     << (holder ? holder->action->binding->action : "");
            }
}

// A written slot wins over the default, 0 included (an emptied slot); a value that is no key, or
// is no int at all, keeps the default rather than leaving the action without its key.
TEST(KeyTables, AStoredSlotWinsAndADamagedOneKeepsItsDefault) {
    platform::PrefsStore prefs;
    const platform::KeyBinding& brake = controls::kBrake;
    EXPECT_EQ(brake.prefsKey(0), "keys.driving.brake");
    EXPECT_EQ(brake.prefsKey(1), "keys.driving.brake.2");
    prefs.writeInt("keys.driving.brake.2", 0);
    EXPECT_EQ(brake.key(prefs, 1), 0);
    EXPECT_FALSE(brake.has(prefs, platform::scancode::letter('S')));
    for (int damaged : {-3, 5000}) {
        prefs.writeInt("keys.driving.brake", damaged);
        EXPECT_EQ(brake.key(prefs, 0), platform::scancode::kDown) << damaged;
    }
    prefs.writeText("keys.driving.brake", "I");
    prefs.writeFloat("keys.driving.brake.2", 12.0f);
    EXPECT_EQ(brake.key(prefs, 0), platform::scancode::kDown);
    EXPECT_EQ(brake.key(prefs, 1), platform::scancode::letter('S'));
    brake.reset(prefs);
    EXPECT_EQ(brake.key(prefs, 0), platform::scancode::kDown);
    EXPECT_EQ(brake.key(prefs, 1), platform::scancode::letter('S'));
}

// Pad buttons: only siren 1 and the arrest share one out of the box (X), as the arrest menu covers
// the siren's button while it is open. Every other default button is alone on its screen.
TEST(KeyTables, TheDefaultPadButtonsClashOnlyWhereTheArrestMenuCoversTheSiren) {
    const platform::PrefsStore prefs;
    std::map<std::pair<int, std::string>, std::vector<std::string>> byScreen;
    for (const controls::Context& c : controls::contexts())
        for (const controls::Action& a : c.actions) {
            const std::string button = a.binding->padButton(prefs);
            EXPECT_EQ(button, a.binding->defaultPad);
            if (!button.empty()) byScreen[{c.screen, button}].push_back(std::string(a.binding->action));
        }
    for (const auto& [place, actions] : byScreen) {
        EXPECT_TRUE(place.second == "x" || actions.size() == 1) << place.second;
    }
    const std::pair<int, std::string> carX{controls::findContext("police")->screen, "x"};
    EXPECT_EQ(byScreen[carX], (std::vector<std::string>{"siren1", "arrest"}));
}

// Every button a binding may take is one SDL names, and the panel has a caption for it in both
// languages.
TEST(KeyTables, EveryBindableButtonIsOneSdlNamesWithACaption) {
    for (std::string_view button : platform::padbutton::storable()) {
        if (button.empty()) continue;
        const std::string name(button);
        EXPECT_NE(SDL_GameControllerGetButtonFromString(name.c_str()), SDL_CONTROLLER_BUTTON_INVALID) << name;
        EXPECT_NE(controls::padButtonCaption(button, false), "-") << name;
        EXPECT_NE(controls::padButtonCaption(button, true), "-") << name;
    }
}

// The stored pad button follows the one rule: a known name wins, the empty text is no button, and
// another type or a name of no bindable button (any other spelling, the pad's Back) keeps the default.
TEST(KeyTables, AStoredPadButtonWinsAndADamagedOneKeepsItsDefault) {
    platform::PrefsStore prefs;
    const platform::KeyBinding& siren = controls::kSiren1;
    EXPECT_EQ(siren.padPrefsKey(), "keys.police.siren1.pad");
    prefs.writeText("keys.police.siren1.pad", "start");
    EXPECT_EQ(siren.padButton(prefs), "start");
    EXPECT_TRUE(siren.hasPad(prefs, "START"));
    EXPECT_FALSE(siren.hasPad(prefs, "x"));
    prefs.writeText("keys.police.siren1.pad", "");
    EXPECT_EQ(siren.padButton(prefs), "");
    EXPECT_FALSE(siren.hasPad(prefs, ""));
    for (const char* damaged : {"X", "back", "guide", "button7"}) {
        prefs.writeText("keys.police.siren1.pad", damaged);
        EXPECT_EQ(siren.padButton(prefs), "x") << damaged;
    }
    prefs.writeInt("keys.police.siren1.pad", 2);
    EXPECT_EQ(siren.padButton(prefs), "x");
    prefs.writeText("keys.driving.throttle.pad", "a");
    EXPECT_EQ(controls::kThrottle.padButton(prefs), "") << "the trigger is no button to rebind";
    siren.setPad(prefs, "dpup");
    siren.reset(prefs);
    EXPECT_EQ(siren.padButton(prefs), "x");
}

// A pad button is refused by the same rule as a key: another action of a context live on the same
// screen has it; one of another screen is free, and so is the action's own.
TEST(KeyTables, APadButtonAnotherActionHasIsRefusedNamingIt) {
    struct Case {
        const char* context;
        const char* action;
        const char* button;
        const char* holder;  // "context.action", or "" when the button is free
    };
    // clang-format off
    const Case cases[] = {
        {"police", "siren1", "y", "police.lightBar"},
        {"police", "siren1", "A", "driving.handbrake"},
        {"driving", "driveGear", "b", "police.release"},
        {"police", "release", "b", ""},
        {"onFoot", "jump", "rightshoulder", ""},
        {"driving", "handbrake", "start", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.context << "." << c.action << " <- " << c.button);
        platform::PrefsStore prefs;
        const controls::Context& context = *controls::findContext(c.context);
        const controls::Action& action = *controls::findAction(context, c.action);
        const std::string before = action.binding->padButton(prefs);
        const auto holder = controls::rebindPad(prefs, context, action, platform::padbutton::find(c.button));
        if (*c.holder) {
            ASSERT_TRUE(holder);
            EXPECT_EQ(std::string(holder->context->name) + "." + std::string(holder->action->binding->action),
                      c.holder);
            EXPECT_EQ(action.binding->padButton(prefs), before) << "nothing changed";
        } else {
            EXPECT_FALSE(holder);
            EXPECT_EQ(action.binding->padButton(prefs), platform::padbutton::find(c.button));
        }
    }
}

}  // namespace
