#include <gtest/gtest.h>

#include "core/KeyTables.h"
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

}  // namespace
