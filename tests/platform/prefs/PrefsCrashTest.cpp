// A game killed at any moment leaves a store that opens whole: never torn, never empty after a
// first save, never older than what an earlier start already saw.
//
// Each round forks a child that opens the store and writes frame after frame, every frame a new
// value of a counter in many keys at once, until the parent kills it with SIGKILL after a random
// 0-5 ms. A frame comes every 50 us or so, a few hundred times faster than the game's, so several
// frames pile up behind each save. (Without any pause the writer can share a core with the
// spinning frame thread and wait for the scheduler for milliseconds, and few rounds would see a
// save.) The parent then opens the store and checks it. More rounds, by hand:
//     DEVRIYE_PREFS_KILLS=5000 ./devriye_tests --gtest_filter='PrefsCrash.*'
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::PrefsStore;
using prefs_test::TempDir;

constexpr int kKeysPerFrame = 40;

std::string blobFor(int counter) {
    std::string blob;
    const std::string part = std::to_string(counter) + "\t\\\n\xc4\xb1\xff ";
    while (blob.size() < 4000) blob += part;
    return blob;
}

void writeFrame(PrefsStore& prefs, int counter) {
    for (int k = 0; k < kKeysPerFrame; ++k) prefs.writeInt(prefs_test::numbered("k", k), counter);
    prefs.writeText("blob", blobFor(counter));
    prefs.writeFloat("half", static_cast<float>(counter) * 0.5f);
    prefs.writeInt("counter", counter);
}

[[noreturn]] void writeUntilKilled(const fs::path& dir) {
    PrefsStore prefs(dir);
    int counter = prefs.readInt("counter");
    for (;;) {
        writeFrame(prefs, ++counter);
        prefs.endFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
}

// Every key of one frame agrees: the store on disk is one whole frame's state.
testing::AssertionResult wholeFrame(const PrefsStore& prefs, int& counter) {
    const platform::PrefsValue* c = prefs.find("counter");
    if (!c || !std::holds_alternative<int>(*c)) return testing::AssertionFailure() << "no counter";
    counter = std::get<int>(*c);
    for (int k = 0; k < kKeysPerFrame; ++k)
        if (prefs.readInt(prefs_test::numbered("k", k)) != counter)
            return testing::AssertionFailure() << "k" << k << " is " << prefs.readInt(prefs_test::numbered("k", k))
                                               << " beside counter " << counter;
    if (prefs.readText("blob") != blobFor(counter)) return testing::AssertionFailure() << "blob is torn";
    if (prefs.readFloat("half") != static_cast<float>(counter) * 0.5f)
        return testing::AssertionFailure() << "half is " << prefs.readFloat("half");
    if (prefs.snapshot().size() != kKeysPerFrame + 3)
        return testing::AssertionFailure() << prefs.snapshot().size() << " keys";
    return testing::AssertionSuccess();
}

int killRounds() {
    const char* env = std::getenv("DEVRIYE_PREFS_KILLS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 500;
}

TEST(PrefsCrash, KilledAtRandomMomentsTheStoreOpensWhole) {
    TempDir dir;
    {
        PrefsStore prefs(dir.path());
        writeFrame(prefs, 0);
        prefs.flush();
    }
    prefs_test::takePrefsLog();

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 5000);

    const int rounds = killRounds();
    int last = 0;
    int advanced = 0;
    int midSave = 0;
    for (int round = 0; round < rounds; ++round) {
        // The parent has no other thread here (every store above is closed), so the child may
        // use locks and the heap freely after fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) writeUntilKilled(dir.path());

        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";

        if (!prefs_test::filesStartingWith(dir.path(), "prefs.tmp").empty() ||
            !prefs_test::filesStartingWith(dir.path(), "prefs.bak.tmp").empty())
            ++midSave;
        // The backup, when there is one, is whole too and never newer than the main file.
        int backupCounter = -1;
        if (fs::exists(dir / "prefs.bak")) {
            const auto bak = platform::PrefsFile::parse(prefs_test::readBytes(dir / "prefs.bak"));
            ASSERT_TRUE(bak.ok()) << "after kill " << round << ": the backup is damaged: " << bak.error;
            const auto it = bak.entries.find("counter");
            ASSERT_TRUE(it != bak.entries.end() && std::holds_alternative<int>(it->second));
            backupCounter = std::get<int>(it->second);
        }
        int counter = -1;
        {
            PrefsStore prefs(dir.path());
            ASSERT_TRUE(wholeFrame(prefs, counter)) << "after kill " << round;
        }
        const auto log = prefs_test::takePrefsLog();
        ASSERT_TRUE(log.empty()) << "after kill " << round << ": " << log[0];
        ASSERT_GE(counter, last) << "after kill " << round << " the store went back in time";
        ASSERT_LE(backupCounter, counter) << "after kill " << round;
        ASSERT_TRUE(prefs_test::filesStartingWith(dir.path(), "prefs.damaged").empty());
        if (counter > last) ++advanced;
        last = counter;
    }
    EXPECT_GT(advanced, 0) << "no child ever got a save done before it was killed";
    std::printf("[   info   ] %d kills: the counter reached %d, advanced after %d of them, %d landed mid-save\n",
                rounds, last, advanced, midSave);
}

}  // namespace
