// The store's reading and writing rules, in memory and with a data directory.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace {

using platform::PrefsStore;
using platform::PrefsType;
using prefs_test::TempDir;

// What each reader gives back after a write: every type but the written one reads its default,
// and a write of another type replaces the value instead of converting it.
struct TypeCase {
    const char* what;
    // Runs on a fresh store, and the readers are then asked for the key k.
    std::function<void(PrefsStore&)> write;
    // The readers give 0 or an empty text both for a stored zero or empty value and for an unset
    // key. find tells them apart, so the row says which to expect.
    bool stored;
    PrefsType type;
    int asInt;
    float asFloat;
    const char* asText;
};

// clang-format off
const TypeCase kTypeCases[] = {
    {"never written", [](PrefsStore&) {}, false, PrefsType::Int, 0, 0.0f, ""},
    {"int", [](PrefsStore& p) { p.writeInt("k", 50000); }, true, PrefsType::Int, 50000, 0.0f, ""},
    {"negative int", [](PrefsStore& p) { p.writeInt("k", -2147483647 - 1); }, true, PrefsType::Int,
     -2147483647 - 1, 0.0f, ""},
    {"int zero is stored, not unset", [](PrefsStore& p) { p.writeInt("k", 0); }, true, PrefsType::Int, 0, 0.0f, ""},
    {"float", [](PrefsStore& p) { p.writeFloat("k", -12.5f); }, true, PrefsType::Float, 0, -12.5f, ""},
    {"whole float is not an int", [](PrefsStore& p) { p.writeFloat("k", 3.0f); }, true, PrefsType::Float, 0, 3.0f, ""},
    {"text", [](PrefsStore& p) { p.writeText("k", "34 ABC 12"); }, true, PrefsType::Text, 0, 0.0f, "34 ABC 12"},
    {"digits as text are not an int", [](PrefsStore& p) { p.writeText("k", "5"); }, true, PrefsType::Text, 0, 0.0f, "5"},
    {"empty text is stored", [](PrefsStore& p) { p.writeText("k", ""); }, true, PrefsType::Text, 0, 0.0f, ""},
    {"int replaced by float",
     [](PrefsStore& p) {
         p.writeInt("k", 7);
         // Replaces the whole value: readInt must then give 0, neither the old 7 nor a 2 cut from
         // 2.5.
         p.writeFloat("k", 2.5f);
     },
     true, PrefsType::Float, 0, 2.5f, ""},
    {"text replaced by int",
     [](PrefsStore& p) {
         p.writeText("k", "x");
         p.writeInt("k", 9);
     },
     true, PrefsType::Int, 9, 0.0f, ""},
    {"last write wins",
     [](PrefsStore& p) {
         p.writeInt("k", 1);
         p.writeInt("k", 2);
     },
     true, PrefsType::Int, 2, 0.0f, ""},
    {"other keys leave it alone",
     [](PrefsStore& p) {
         // Keys that are nearly k, by case, trailing space or length, catch a store that folds,
         // trims or matches by prefix.
         p.writeInt("K", 1);
         p.writeInt("k ", 2);
         p.writeInt("kk", 3);
     },
     false, PrefsType::Int, 0, 0.0f, ""},
};
// clang-format on

TEST(PrefsStore, EachTypeReadsItsOwnValueAndTheOthersDefaults) {
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(c.what);
        PrefsStore prefs;
        c.write(prefs);
        EXPECT_EQ(prefs.readInt("k"), c.asInt);
        EXPECT_EQ(prefs.readFloat("k"), c.asFloat);
        EXPECT_EQ(prefs.readText("k"), c.asText);
        const platform::PrefsValue* v = prefs.find("k");
        ASSERT_EQ(v != nullptr, c.stored);
        if (v) {
            EXPECT_EQ(platform::typeOf(*v), c.type);
        }
    }
}

TEST(PrefsStore, AWriteIsVisibleAtOnceWithOrWithoutADirectory) {
    // Declared before the stores, so destroyed after them: disk saves when it is destroyed and
    // needs its directory until then.
    TempDir dir;
    PrefsStore memory;
    PrefsStore disk(dir.path());
    // If the directory had failed to open, the loop would test two memory stores and could still
    // pass.
    ASSERT_TRUE(disk.persistent());
    for (PrefsStore* prefs : {&memory, &disk}) {
        SCOPED_TRACE(prefs->persistent() ? "persistent" : "memory-only");
        prefs->writeInt("coin", 5);
        EXPECT_EQ(prefs->readInt("coin"), 5);
        prefs->writeInt("coin", prefs->readInt("coin") + 5000);  // the read-modify-write pattern
        EXPECT_EQ(prefs->readInt("coin"), 5005);
        prefs->endFrame();
        EXPECT_EQ(prefs->readInt("coin"), 5005);
        prefs->writeFloat("CamberNew", -4.25f);
        prefs->flush();
        EXPECT_EQ(prefs->readFloat("CamberNew"), -4.25f);
        prefs->writeText("tutorialTextKeyName", "06 DEV 2024");
        EXPECT_EQ(prefs->readText("tutorialTextKeyName"), "06 DEV 2024");
    }
}

TEST(PrefsStore, FloatsKeepEveryBit) {
    const float values[] = {0.0f, -0.0f, 0.1f, 1e-45f, 3.4028235e38f, -INFINITY, INFINITY, std::nanf("")};
    PrefsStore prefs;
    for (float f : values) {
        // One key takes all the values in turn. -0.0 follows 0.0 and equals it under ==, so a
        // store that used == to skip unchanged values would keep the wrong sign.
        prefs.writeFloat("CamberNew", f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs.readFloat("CamberNew")), std::bit_cast<std::uint32_t>(f));
    }
}

// The console's sequence: "prefs clear", "prefs set KEY TYPE VALUE", "prefs get KEY".
TEST(PrefsStore, ConsoleSequenceClearSetGetSurvivesARestart) {
    TempDir dir;
    {
        PrefsStore prefs(dir.path());
        prefs.writeInt("coin", 50000);
        prefs.writeInt("ilkDefaCoin", 1);
        // Puts both keys on disk before the clear, so the restart shows that ilkDefaCoin went from
        // the file and not just from memory.
        prefs.flush();

        prefs.clear();
        EXPECT_EQ(prefs.find("coin"), nullptr);
        EXPECT_EQ(prefs.readInt("ilkDefaCoin"), 0);
        prefs.writeInt("coin", 7);
        prefs.writeText("tutorialTextKeyName", "34 ABC 12");
        prefs.writeFloat("CamberNew", 8.0f);
        prefs.endFrame();
    }
    PrefsStore prefs(dir.path());
    const struct {
        const char* key;
        bool set;
        PrefsType type;
    } gets[] = {{"coin", true, PrefsType::Int},
                {"tutorialTextKeyName", true, PrefsType::Text},
                {"CamberNew", true, PrefsType::Float},
                {"ilkDefaCoin", false, PrefsType::Int}};
    for (const auto& g : gets) {
        SCOPED_TRACE(g.key);
        const platform::PrefsValue* v = prefs.find(g.key);
        ASSERT_EQ(v != nullptr, g.set);
        if (v) {
            EXPECT_EQ(platform::typeOf(*v), g.type);
        }
    }
    EXPECT_EQ(prefs.readInt("coin"), 7);
    EXPECT_EQ(prefs.readText("tutorialTextKeyName"), "34 ABC 12");
    EXPECT_EQ(prefs.readFloat("CamberNew"), 8.0f);
    // Counting the keys also catches a stray one that the table above doesn't ask for.
    EXPECT_EQ(prefs.snapshot().size(), 3u);

    // A clear with nothing after it is a change too: the next start is a fresh installation.
    prefs.clear();
    prefs.endFrame();
    // After close the store no longer counts as persistent and its last save is done, so another
    // store can open the same directory below.
    prefs.close();
    EXPECT_FALSE(prefs.persistent());
    EXPECT_TRUE(PrefsStore(dir.path()).snapshot().empty());
}

TEST(PrefsStore, OpeningLoadsInPlaceOfWhatWasInMemory) {
    TempDir dir;
    {
        PrefsStore saved(dir.path());
        saved.writeInt("coin", 3);
    }
    PrefsStore prefs;
    // Held only in memory, so it shows whether open merges or replaces: afterwards coin is 3 and
    // Day1 is gone.
    prefs.writeInt("Day1", 1);
    ASSERT_TRUE(prefs.open(dir.path()));
    EXPECT_EQ(prefs.readInt("coin"), 3);
    EXPECT_EQ(prefs.find("Day1"), nullptr);
}

TEST(PrefsStore, ADirectoryThatCannotBeCreatedLeavesAWorkingMemoryStore) {
    TempDir dir;
    // An ordinary file stands where a parent directory is needed, so creation fails for root too,
    // whom a permission block would not stop.
    prefs_test::writeBytes(dir / "file", "not a directory");
    // Empties the log first, so that the count of one below covers this open alone.
    prefs_test::takePrefsLog();

    PrefsStore prefs;
    prefs.writeInt("coin", 5);
    EXPECT_FALSE(prefs.open(dir / "file" / "devriye"));
    EXPECT_FALSE(prefs.persistent());
    const auto log = prefs_test::takePrefsLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("cannot create the data directory"), std::string::npos) << log[0];
    // Unlike a successful open, a failed one must leave the values in memory as they were.
    EXPECT_EQ(prefs.readInt("coin"), 5);
    prefs.writeInt("coin", 6);
    // With no directory behind the store, endFrame and flush have nowhere to save, but they must
    // neither fail nor lose the value.
    prefs.endFrame();
    prefs.flush();
    EXPECT_EQ(prefs.readInt("coin"), 6);
}

}  // namespace
