// Rebinding keys on the real world scene, through the window's own key path: the KEYS panel
// takes the next key for the binding chosen, the new key then works the bound control exactly as
// the default did and the old one no longer does; a key another action of the context has is
// refused with a message naming it; Esc (or the pad's B) gives up; RESET and --reset-options
// give the defaults back.
#include "core/KeyTables.h"
#include "core/OptionKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "support/WindowKeysFixture.h"

namespace {

namespace controls = core::controls;

constexpr const char* kPanel = "WorldCanvas/ControlsPanel";
constexpr const char* kBrakeLamp = "Cars/test/PoliceCar1/Lights/SolFren";

class KeyRebinding : public testsupport::WindowKeysFixture {
protected:
    void openPanel() {
        for (const char* line : {"click Genel.Pause", "press WorldCanvas/PauseMenu/Box/OptionsButton",
                                 "press WorldCanvas/OptionsPanel/Box/ControlsButton"})
            run(line);
        ASSERT_TRUE(active(kPanel));
    }
    bool active(const std::string& path) { return engine.scenes().running()->findAny(path)->activeInHierarchy(); }
    std::string text(const std::string& path) {
        return engine.scenes().running()->findAny(std::string(kPanel) + "/Box/" + path)->get<platform::Text>()->text();
    }
    int brakeKey(int slot) { return controls::kBrake.key(engine.prefs(), slot); }
};

TEST_F(KeyRebinding, TheNewKeyPressesTheBrakePedalAndTheOldOneNoLongerDoes) {
    hold(SDL_SCANCODE_DOWN, true);
    ASSERT_TRUE(active(kBrakeLamp)) << "the default key lights the brake lamps through the pedal";
    hold(SDL_SCANCODE_DOWN, false);
    ASSERT_FALSE(active(kBrakeLamp));

    openPanel();
    EXPECT_EQ(text("Row2/Action"), "Brake");
    EXPECT_EQ(text("Row2/Key/Text"), "Down");
    run("press WorldCanvas/ControlsPanel/Box/Row2/Key");
    EXPECT_EQ(text("Message"), "Press a key for Brake (Esc cancels, Delete clears)");
    EXPECT_EQ(text("Row2/Key/Text"), "...");
    tap(SDL_SCANCODE_I);
    EXPECT_EQ(text("Row2/Key/Text"), "I");
    EXPECT_EQ(text("Message"), "Brake: I");
    EXPECT_EQ(engine.prefs().readInt("keys.driving.brake"), SDL_SCANCODE_I);
    EXPECT_TRUE(active(kPanel)) << "the key chosen went to the panel, not to its menu";

    // Out of the panel, the options and the pause menu, back to driving.
    for (int i = 0; i < 3; ++i) tap(SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(engine.time().timeScale(), 1);
    hold(SDL_SCANCODE_I, true);
    EXPECT_TRUE(active(kBrakeLamp));
    EXPECT_TRUE(active("Cars/test/PoliceCar1/Lights/SagFren"));
    hold(SDL_SCANCODE_I, false);
    EXPECT_FALSE(active(kBrakeLamp));
    hold(SDL_SCANCODE_DOWN, true);
    EXPECT_FALSE(active(kBrakeLamp)) << "the old key is free";
    EXPECT_EQ(driver.input().brake, 0);
    hold(SDL_SCANCODE_DOWN, false);
    hold(SDL_SCANCODE_S, true);
    EXPECT_TRUE(active(kBrakeLamp)) << "the second key stays";
    hold(SDL_SCANCODE_S, false);
}

// A key is refused when another action of the same context has it, the action's own other key
// included, or one of a context live on the same screen (driving and police work), or a key live
// everywhere (the console's, full screen); a key of a context never live with it is free.
TEST_F(KeyRebinding, AKeyAnotherActionHasIsRefusedNamingIt) {
    struct Case {
        const char* context;
        const char* action;
        int slot;
        SDL_Scancode key;
        const char* holder;  // "context.action", or "" when the key is free
    };
    // clang-format off
    const Case cases[] = {
        {"driving", "brake", 0, SDL_SCANCODE_W, "driving.throttle"},
        {"driving", "brake", 0, SDL_SCANCODE_S, "driving.brake"},
        {"driving", "brake", 0, SDL_SCANCODE_K, "police.flashers"},
        {"driving", "view", 0, SDL_SCANCODE_F11, "console.fullScreen"},
        {"console", "open", 0, SDL_SCANCODE_C, "driving.view"},
        {"console", "open", 0, SDL_SCANCODE_J, "police.arrest"},
        {"menus", "back", 0, SDL_SCANCODE_GRAVE, "console.open"},
        {"onFoot", "jump", 1, SDL_SCANCODE_J, ""},
        {"menus", "press", 0, SDL_SCANCODE_W, "replay.forward"},  // the replay viewer's keys work over menus
        {"menus", "press", 0, SDL_SCANCODE_N, ""},
        {"driving", "handbrake", 1, SDL_SCANCODE_B, "driving.lookBack"},
        {"driving", "handbrake", 1, SDL_SCANCODE_N, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.context << "." << c.action << " <- " << SDL_GetScancodeName(c.key));
        run("prefs clear");
        const controls::Context& context = *controls::findContext(c.context);
        const controls::Action& action = *controls::findAction(context, c.action);
        const int before = action.binding->key(engine.prefs(), c.slot);
        const auto holder = controls::rebind(engine.prefs(), context, action, c.slot, c.key);
        if (*c.holder) {
            ASSERT_TRUE(holder);
            EXPECT_EQ(std::string(holder->context->name) + "." + std::string(holder->action->binding->action),
                      c.holder);
            EXPECT_EQ(action.binding->key(engine.prefs(), c.slot), before) << "nothing changed";
        } else {
            EXPECT_FALSE(holder);
            EXPECT_EQ(action.binding->key(engine.prefs(), c.slot), c.key);
        }
    }

    // The panel says so in the player's language, and the console refuses too.
    run("prefs clear");
    openPanel();
    run("press WorldCanvas/ControlsPanel/Box/Row2/Key");
    tap(SDL_SCANCODE_W);
    EXPECT_EQ(text("Message"), "W is already used by Accelerate");
    EXPECT_EQ(brakeKey(0), SDL_SCANCODE_DOWN);
    run("press WorldCanvas/ControlsPanel/Box/Row8/Key");
    tap(SDL_SCANCODE_F11);
    EXPECT_EQ(text("Message"), "F11 is already used by Full screen (also Alt+Enter) (CONSOLE)");
    run("prefs set dilSec int 1");
    run("frames 1");
    EXPECT_EQ(text("Message"), "F11 zaten Tam ekran (Alt+Enter da) (KONSOL) için kullanılıyor");
    EXPECT_EQ(console.run("bind driving brake W").error, "W is already used by driving.throttle");
}

TEST_F(KeyRebinding, EscOrThePadsBGivesUpWaitingAndLeavesTheKey) {
    openPanel();
    run("press WorldCanvas/ControlsPanel/Box/Row2/Key");
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(text("Message"), "Nothing changed");
    EXPECT_EQ(brakeKey(0), SDL_SCANCODE_DOWN);
    EXPECT_TRUE(active(kPanel)) << "the Esc that gave up does not close the panel too";
    run("press WorldCanvas/ControlsPanel/Box/Row2/SecondKey");
    pad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(text("Message"), "Nothing changed");
    EXPECT_EQ(brakeKey(1), SDL_SCANCODE_S);
    // Closing the panel while it waits ends the wait: the next key is the game's again.
    run("press WorldCanvas/ControlsPanel/Box/Row2/Key");
    run("press WorldCanvas/ControlsPanel/Box/BackButton");
    tap(SDL_SCANCODE_I);
    EXPECT_EQ(brakeKey(0), SDL_SCANCODE_DOWN);
}

TEST_F(KeyRebinding, DeleteClearsTheKeyItWaitsFor) {
    openPanel();
    run("press WorldCanvas/ControlsPanel/Box/Row2/SecondKey");
    tap(SDL_SCANCODE_DELETE);
    EXPECT_EQ(text("Message"), "Brake: -");
    EXPECT_EQ(brakeKey(1), 0);
    EXPECT_EQ(brakeKey(0), SDL_SCANCODE_DOWN) << "the first key stays";
}

// Whatever key the window itself watches for can be chosen too, and then works from its new key.
TEST_F(KeyRebinding, TheConsoleKeyMovesToTheKeyChosen) {
    openPanel();
    run("press WorldCanvas/ControlsPanel/Box/ConsoleTab");
    run("press WorldCanvas/ControlsPanel/Box/Row1/Key");
    tap(SDL_SCANCODE_F12);
    EXPECT_EQ(text("Row1/Key/Text"), "F12");
    EXPECT_FALSE(overlay.isOpen()) << "the key chosen went to the panel";
    tap(SDL_SCANCODE_GRAVE);
    EXPECT_FALSE(overlay.isOpen());
    tap(SDL_SCANCODE_F12);
    EXPECT_TRUE(overlay.isOpen());
}

TEST_F(KeyRebinding, ResetAndResetOptionsGiveTheDefaultsBack) {
    run("bind driving brake I");
    run("bind police siren1 5");
    openPanel();
    EXPECT_EQ(text("Row2/Key/Text"), "I");
    run("press WorldCanvas/ControlsPanel/Box/ResetButton");
    EXPECT_EQ(text("Row2/Key/Text"), "Down");
    EXPECT_EQ(text("Message"), "Every key and button is back to its default");
    EXPECT_EQ(brakeKey(0), SDL_SCANCODE_DOWN);
    EXPECT_EQ(controls::kSiren1.key(engine.prefs(), 0), SDL_SCANCODE_1);

    run("bind driving brake I");
    run("bind driving handbrake.pad start");
    run("prefs set coin int 777");
    core::options::resetAll(engine.prefs());
    EXPECT_EQ(brakeKey(0), SDL_SCANCODE_DOWN);
    EXPECT_EQ(controls::kHandbrake.padButton(engine.prefs()), "a");
    EXPECT_EQ(engine.prefs().readInt("coin"), 777) << "progress stays";
}

// The pad's own buttons, through the window: the KEYS panel takes the next pad button for the
// action's pad place, B included (so the pad's Back gives up there); the gear buttons follow
// their new button in the car, the old one no longer shifts.
TEST_F(KeyRebinding, APadButtonChosenOnThePanelWorksTheGearAndTheOldOneNoLonger) {
    openPanel();
    EXPECT_EQ(text("Row7/Action"), "Reverse gear");
    EXPECT_EQ(text("Row7/PadButton/Text"), "LB");
    run("press WorldCanvas/ControlsPanel/Box/Row7/PadButton");
    pad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(text("Message"), "B is already used by Release (POLICE WORK)");
    run("press WorldCanvas/ControlsPanel/Box/Row7/PadButton");
    pad(SDL_CONTROLLER_BUTTON_GUIDE);
    tap(SDL_SCANCODE_R);
    EXPECT_EQ(text("Row7/PadButton/Text"), "...") << "neither the guide button nor a key is taken";
    pad(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(text("Message"), "Nothing changed");
    EXPECT_TRUE(active(kPanel)) << "the Back that gave up does not close the panel too";
    run("press WorldCanvas/ControlsPanel/Box/Row7/PadButton");
    pad(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(text("Row7/PadButton/Text"), "Start");
    EXPECT_EQ(engine.prefs().readText("keys.driving.reverseGear.pad"), "start");

    for (int i = 0; i < 3; ++i) tap(SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(engine.time().timeScale(), 1);
    const std::string reverseLamp = "Cars/test/PoliceCar1/Lights/ReverseSol";
    pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    keys.drive();
    EXPECT_FALSE(active(reverseLamp)) << "the old button shifts no more";
    pad(SDL_CONTROLLER_BUTTON_START);
    keys.drive();
    EXPECT_TRUE(active(reverseLamp));

    EXPECT_EQ(console.run("bind driving reverseGear.pad y").error, "y is already used by police.lightBar");
    EXPECT_EQ(console.run("bind driving reverseGear.pad guide").error, "unknown pad button 'guide'");
    EXPECT_EQ(console.run("bind driving throttle.pad x").error, "driving.throttle has no pad button to bind");
}

}  // namespace
