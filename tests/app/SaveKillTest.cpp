// The real game killed with SIGKILL at random moments while it writes burst after burst: the next
// start always finds one whole frame's state, never older than what was on disk before, and no
// damage. More rounds, by hand:
//     DEVRIYE_GAME_KILLS=5000 ./devriye_tests --gtest_filter='SaveKill.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using platform::PrefsStore;
using prefs_test::filesStartingWith;
using testsupport::GameProcess;

constexpr int kKeys = 12;
constexpr int kFramesPerRun = 40;

std::string blobFor(int value) {
    std::string blob;
    const std::string part = std::to_string(value) + " \xc4\xb1\xc5\x9f ";
    while (blob.size() < 1500) blob += part;
    return blob;
}

// Frames numbered base+1 .. base+kFramesPerRun, each writing every key with its number.
std::string burstScript(int base) {
    std::string s;
    for (int f = 1; f <= kFramesPerRun; ++f) {
        const std::string v = std::to_string(base + f);
        for (int k = 0; k < kKeys; ++k) s += "prefs set k" + std::to_string(k) + " int " + v + "\n";
        s += "prefs set blob text " + blobFor(base + f) + "\nprefs set counter int " + v + "\nframes 1\n";
    }
    return s;
}

testing::AssertionResult wholeFrame(const PrefsStore& prefs, int& counter) {
    counter = prefs.readInt("counter");
    for (int k = 0; k < kKeys; ++k)
        if (prefs.readInt(prefs_test::numbered("k", k)) != counter)
            return testing::AssertionFailure() << "k" << k << " differs from counter " << counter;
    if (prefs.readText("blob") != blobFor(counter)) return testing::AssertionFailure() << "blob is torn";
    if (prefs.snapshot().size() != kKeys + 2) return testing::AssertionFailure() << prefs.snapshot().size() << " keys";
    return testing::AssertionSuccess();
}

int killRounds() {
    const char* env = std::getenv("DEVRIYE_GAME_KILLS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 1000;
}

struct LaneResult {
    int kills = 0, advanced = 0, midSave = 0;
    long runUs = 0;
};

// One data directory killed `rounds` times over. Returns early (with a failure added) at the
// first round that finds the store torn, damaged or gone back in time.
LaneResult killLane(const fs::path& scratch, int rounds, unsigned seed) {
    LaneResult result;
    const fs::path data = scratch / "data";
    constexpr int kRoundSpan = 1000;  // round r writes counters r*kRoundSpan + 1 ..
    static_assert(kFramesPerRun < kRoundSpan);

    // An unkilled run shows how long a run takes; kills land anywhere in that span.
    const auto t0 = std::chrono::steady_clock::now();
    const auto first = GameProcess::run(GameProcess::headless(data, scratch, burstScript(0), "burst"), scratch);
    result.runUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
    if (first.exitCode != 0) {
        ADD_FAILURE() << "the unkilled run failed: " << first.err;
        return result;
    }
    std::mt19937 rng(seed);
    std::uniform_int_distribution<long> delayUs(0, result.runUs);

    int last = kFramesPerRun;
    for (int round = 1; round <= rounds; ++round) {
        const int base = round * kRoundSpan;
        GameProcess game(GameProcess::headless(data, scratch, burstScript(base), "burst"), scratch);
        if (!game.started()) return result;
        usleep(static_cast<useconds_t>(delayUs(rng)));
        game.kill();
        ++result.kills;

        if (!filesStartingWith(data, "prefs.tmp").empty() || !filesStartingWith(data, "prefs.bak.tmp").empty())
            ++result.midSave;
        if (fs::exists(data / "prefs.bak") &&
            !platform::PrefsFile::parse(prefs_test::readBytes(data / "prefs.bak")).ok()) {
            ADD_FAILURE() << "after kill " << round << ": the backup is damaged";
            return result;
        }
        int counter = -1;
        {
            PrefsStore prefs(data);
            const testing::AssertionResult whole = wholeFrame(prefs, counter);
            if (!whole) {
                ADD_FAILURE() << "after kill " << round << ": " << whole.message();
                return result;
            }
        }
        if (counter != last && (counter <= base || counter > base + kFramesPerRun)) {
            ADD_FAILURE() << "after kill " << round << " the store holds " << counter << ", before it held " << last;
            return result;
        }
        if (!filesStartingWith(data, "prefs.damaged").empty()) {
            ADD_FAILURE() << "after kill " << round << " a file was found damaged";
            return result;
        }
        if (counter != last) ++result.advanced;
        last = counter;
    }
    return result;
}

// Lanes of kills on directories of their own run side by side: most of a run is the disk's
// fsync, not the processor.
TEST(SaveKill, TheGameKilledAtRandomMomentsStartsWholeEveryTime) {
    constexpr int kLanes = 4;
    prefs_test::TempDir dir;
    prefs_test::takePrefsLog();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const int rounds = killRounds();

    std::vector<std::future<LaneResult>> lanes;
    for (int lane = 0; lane < kLanes; ++lane) {
        const fs::path scratch = dir.path() / std::to_string(lane);
        fs::create_directories(scratch);
        const int share = rounds / kLanes + (lane < rounds % kLanes ? 1 : 0);
        lanes.push_back(std::async(std::launch::async, killLane, scratch, share, seed + static_cast<unsigned>(lane)));
    }
    LaneResult total;
    for (auto& lane : lanes) {
        const LaneResult r = lane.get();
        total.kills += r.kills;
        total.advanced += r.advanced;
        total.midSave += r.midSave;
        total.runUs = std::max(total.runUs, r.runUs);
    }
    // Any line from the store means a start found something damaged or missing.
    const auto log = prefs_test::takePrefsLog();
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(total.kills, rounds);
    EXPECT_GT(total.advanced, rounds / 10) << "too few kills came after a save";
    std::printf("[   info   ] %d kills of the game (a run takes up to %ld us): %d after a new save, %d mid-save\n",
                total.kills, total.runUs, total.advanced, total.midSave);
}

}  // namespace
