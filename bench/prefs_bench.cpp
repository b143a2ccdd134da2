// Costs of the preferences store: what a write and the end-of-frame hand-off cost the frame
// thread, and what the writer thread spends to put a 500-key store on disk, with and without the
// fsyncs (whose own cost, on the disk the benchmark runs on, is measured beside them).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "Smoke.h"
#include "core/PrefsKeys.h"
#include "platform/prefs/PrefsDisk.h"
#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;
using platform::PrefsMap;
using platform::PrefsStore;

// A temporary data directory for the whole run, removed at exit.
const fs::path& benchDir() {
    struct Dir {
        fs::path path;
        Dir() {
            std::string pattern = (fs::temp_directory_path() / "devriye-prefs-bench-XXXXXX").string();
            if (!mkdtemp(pattern.data())) std::abort();
            path = pattern;
        }
        ~Dir() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static const Dir dir;
    return dir.path;
}

fs::path freshDir(const char* name) {
    fs::path dir = benchDir() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The game's own keys, every family filled in, then padding up to 500 keys of the same mix.
PrefsMap store500() {
    namespace k = core::keys;
    PrefsMap m;
    for (std::string_view key : {k::kCoin,
                                 k::kIlkDefaCoin,
                                 k::kStartGO,
                                 k::kParkingActive,
                                 k::kCheckpointActive,
                                 k::kKontrollerFirst,
                                 k::kDilSec,
                                 k::kTurkceBildiri,
                                 k::kSesler,
                                 k::kMusics,
                                 k::kRateUs,
                                 k::kCharacterSelect,
                                 k::kDay1,
                                 k::kDay2,
                                 k::kDay3,
                                 k::kDay4,
                                 k::kLevelPlayNew,
                                 k::kLevel,
                                 k::kCheckpointPlayNew,
                                 k::kCheckpoint,
                                 k::kLevelsNew,
                                 k::kLevelSec,
                                 k::kCoins,
                                 k::kArabaRenk,
                                 k::kArabaCam,
                                 k::kSpoiler,
                                 k::kStickers,
                                 k::kWheels,
                                 k::kLightColors})
        m.emplace(key, 12345);
    m.emplace(k::kCamberNew, -3.25f);
    m.emplace(k::kCamberNew2, 1.75f);
    m.emplace(k::kTutorialTextKeyName, std::string("34 ABC 12"));
    m.emplace(k::kTutorialTextKeyName2, std::string("POLİS İMDAT 155"));
    for (int n = 1; n <= 21; ++n) {
        m.emplace(k::keyFamily(k::kLevelN, n), 1);
        m.emplace(k::keyFamily(k::kCheckpointN, n), 1);
    }
    for (int n = 1; n <= 13; ++n)
        for (std::string_view family :
             {k::kColorN, k::kWindowN, k::kSpoilerN, k::kStickerN, k::kWheelN, k::kLightColorsN})
            m.emplace(k::keyFamily(family, n), 1);
    for (int n = 0; m.size() < 500; ++n) {
        const std::string key = k::keyFamily("BenchPadN", n);
        if (n % 5 == 3) m.emplace(key, 0.1f * static_cast<float>(n));
        else if (n % 5 == 4) m.emplace(key, std::string("pad text ") + key);
        else m.emplace(key, n * 1000);
    }
    return m;
}

void fill(PrefsStore& prefs, const PrefsMap& m) {
    for (const auto& [key, value] : m) {
        if (const int* i = std::get_if<int>(&value)) prefs.writeInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) prefs.writeFloat(key, *f);
        else prefs.writeText(key, std::get<std::string>(value));
    }
}

// --- The frame thread -----------------------------------------------------------------------------

// One int write to an existing key of a 500-key store that persists (the key is already marked
// for the next hand-off after the first iteration, as for a key written several times a frame).
void BM_WriteInt(benchmark::State& state) {
    PrefsStore prefs(freshDir("write-int"));
    fill(prefs, store500());
    prefs.flush();
    int v = 0;
    for (auto _ : state) prefs.writeInt("coin", ++v);
}
BENCHMARK(BM_WriteInt);

// The first write of a key in a frame: also marks it for the hand-off. 500 different keys in turn,
// then one endFrame, whose cost is not counted here (see BM_EndFrameHandOff).
void BM_WriteIntFirstInFrame(benchmark::State& state) {
    PrefsStore prefs(freshDir("write-first"));
    const PrefsMap m = store500();
    fill(prefs, m);
    prefs.flush();
    std::vector<std::string> keys;
    for (const auto& [key, value] : m)
        if (std::holds_alternative<int>(value)) keys.push_back(key);
    int v = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prefs.flush();
        state.ResumeTiming();
        for (const std::string& key : keys) prefs.writeInt(key, ++v);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_WriteIntFirstInFrame);

void BM_WriteTextPlate(benchmark::State& state) {
    PrefsStore prefs(freshDir("write-text"));
    fill(prefs, store500());
    prefs.flush();
    const char* plates[] = {"34 ABC 12", "06 DEV 2024"};
    int i = 0;
    for (auto _ : state) prefs.writeText("tutorialTextKeyName", plates[++i & 1]);
}
BENCHMARK(BM_WriteTextPlate);

void BM_ReadInt(benchmark::State& state) {
    PrefsStore prefs;
    fill(prefs, store500());
    for (auto _ : state) benchmark::DoNotOptimize(prefs.readInt("coin"));
}
BENCHMARK(BM_ReadInt);

// endFrame when the writer is idle and takes the changes: copies the changed keys, queues them,
// wakes the writer. The save itself runs on the writer thread, outside the timing.
void BM_EndFrameHandOff(benchmark::State& state) {
    PrefsStore prefs(freshDir("hand-off"));
    const PrefsMap m = store500();
    fill(prefs, m);
    prefs.flush();
    const int changed = static_cast<int>(state.range(0));
    int v = 0;
    for (auto _ : state) {
        auto it = m.begin();
        for (int n = 0; n < changed; ++n, ++it) prefs.writeInt(it->first, ++v);
        const auto t0 = std::chrono::steady_clock::now();
        prefs.endFrame();
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        prefs.flush();  // waits for the save, so the next hand-off finds the writer idle
    }
}
// A fixed count: each iteration also waits for a save that the manual time leaves out.
BENCHMARK(BM_EndFrameHandOff)->Arg(1)->Arg(20)->UseManualTime()->Iterations(bench::iterations(3000));

// Frames as fast as they come, one write each, the writer saving with fsync behind them: most
// endFrames find the writer busy and only keep the change for later.
void BM_FrameWriteAndEndFrame(benchmark::State& state) {
    PrefsStore prefs(freshDir("frames"));
    fill(prefs, store500());
    prefs.flush();
    int v = 0;
    for (auto _ : state) {
        prefs.writeInt("coin", ++v);
        prefs.endFrame();
    }
}
BENCHMARK(BM_FrameWriteAndEndFrame);

// --- The writer thread ----------------------------------------------------------------------------

void BM_Serialize500(benchmark::State& state) {
    const PrefsMap m = store500();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string s = platform::PrefsFile::serialize(m);
        bytes = s.size();
        benchmark::DoNotOptimize(s.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Serialize500);

void BM_Parse500(benchmark::State& state) {
    const std::string s = platform::PrefsFile::serialize(store500());
    for (auto _ : state) benchmark::DoNotOptimize(platform::PrefsFile::parse(s));
}
BENCHMARK(BM_Parse500);

// Serialize, write the temporary file, relink the backup, rename: everything the writer does
// for one save. Arg 0: no fsync; arg 1: the file's fdatasync and the directory's fsync as well.
void BM_Persist500(benchmark::State& state) {
    const fs::path dir = freshDir(state.range(0) ? "persist-sync" : "persist-nosync");
    const PrefsMap m = store500();
    platform::PrefsDisk::SaveOptions options;
    options.sync = state.range(0) != 0;
    std::string error;
    for (auto _ : state) {
        const std::string bytes = platform::PrefsFile::serialize(m);
        if (!platform::PrefsDisk::save(dir, bytes, options, error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_Persist500)->ArgName("fsync")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The fsyncs alone, on a file of the 500-key store's size freshly written: what this disk
// charges on top of BM_Persist500/fsync:0.
void BM_FsyncOnly(benchmark::State& state) {
    const fs::path dir = freshDir("fsync");
    const std::string bytes = platform::PrefsFile::serialize(store500());
    const std::string file = (dir / "probe").string();
    for (auto _ : state) {
        state.PauseTiming();
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
        const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        state.ResumeTiming();
        ::fdatasync(fd);
        ::fsync(dfd);
        state.PauseTiming();
        ::close(dfd);
        ::close(fd);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FsyncOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
