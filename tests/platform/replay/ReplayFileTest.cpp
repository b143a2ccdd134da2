/*
 * Checks that a recorded run survives the trip to replay bytes and back, that frame lengths stay
 * cheap to store, and that bad bytes or unsuitable files are turned away with a reason. One
 * hand-built recording feeds most tests: it is encoded, sometimes altered, then decoded or loaded,
 * and the resulting state, problem text and run are compared with what went in. The last test
 * works one level up, on a folder with a size budget, where the order of the saves matters because
 * each depends on the space the earlier ones left.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../prefs/PrefsTestSupport.h"
#include "platform/prefs/PrefsFile.h"
#include "platform/replay/Bytes.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayLibrary.h"

namespace {

namespace fs = std::filesystem;
using platform::replay::InputEvent;
using platform::replay::ReplayFile;
using platform::replay::ReplayLibrary;
using platform::replay::RunRecording;
using prefs_test::TempDir;

RunRecording sampleRun() {
    RunRecording r;
    r.start.scene = "OyunYedek";
    // One integer, one float and one string. The string holds a tab and a newline, which an
    // encoding that used either as a bare separator would not give back.
    r.start.prefs = {{"coin", 50000}, {"CamberNew", -3.25f}, {"plate", std::string("34\tABC\n12")}};
    r.start.prefsWrittenBeforeLive = {{"GarageLeft", 1}};
    r.start.seed = 99;
    r.start.draws = 12345;
    r.start.drawsAtLive = 12347;
    r.start.time = {0.016f, 1.0f / 60, 0.5f, 123.456, 130.25, 0.013, 9876};
    r.start.screenWidth = 1920;
    r.start.screenHeight = 1080;
    r.start.uiScale = 1.25f;
    r.start.controlMode = 2;
    // Console frames, a window's uneven ones on the ticks, one off them, a stall, a repeat run.
    r.frameSeconds = {1.0f / 60,
                      1.0f / 60,
                      1.0f / 60,
                      ReplayFile::onTicks(0.0171f),
                      ReplayFile::onTicks(0.0158f),
                      0.0123456789f,
                      0.1f,
                      0,
                      0,
                      1.0f / 60};
    // Two events share frame 2 and two share frame 9, so the order within a frame has to survive
    // along with the frame numbers. Fields that an event's kind has no use for are left at their
    // defaults.
    InputEvent click;
    click.frame = 2;
    click.path = "WorldCanvas/PauseButton";
    click.ordinal = 1;
    click.type = platform::PointerEventType::Click;
    click.pointer = true;
    click.pointerId = -1;
    click.position = {100.5f, 20.25f};
    click.pressPosition = {100, 20};
    InputEvent key;
    key.frame = 2;
    key.path = "WorldCanvas/Dashboard/Siren";
    key.type = platform::PointerEventType::PressEnd;
    InputEvent stick;
    stick.frame = 5;
    stick.kind = InputEvent::Kind::Stick;
    stick.side = 1;
    stick.stick = {0.5f, -1};
    InputEvent screen;
    screen.frame = 9;
    screen.kind = InputEvent::Kind::Screen;
    screen.width = 1280;
    screen.height = 720;
    InputEvent capture;
    capture.frame = 9;
    capture.kind = InputEvent::Kind::Capture;
    capture.path = "dpleft";
    r.events = {click, key, stick, screen, capture};
    // Covers a default input, a change of only some values for the same car, and an empty car
    // path, with the steps in rising order.
    r.inputs = {{0, "Cars/test/PoliceCar1", {}},
                {3, "Cars/test/PoliceCar1", {1, 0, -0.3f, 0}},
                {4, "Cars/test/PoliceCar1", {1, 0, -0.31f, 1}},
                {8, "", {}}};
    // The length is given because the second byte is zero: built from the literal alone, the
    // string would end there and hold one byte instead of nine.
    r.stepChecks = std::string("\x01\x00\xff\x7f\x10\x20\x30\x40\x50", 9);
    r.poses.bodies = {{"BotCar", "BotCars/A"}};
    // The first sample carries a body pose and the second an empty list, so both shapes go through
    // the encoding.
    r.poses.samples = {{2, {{1, 0, 1}, {1, 0, 0, 0}}, 3, {{0, {{5, 0, 5}, {1, 0, 0, 0}}}}},
                       {4, {{2, 0, 1}, {1, 0, 0, 0}}, 4, {}}};
    // The leading 10 matches the ten entries of frameSeconds and the 9 matches the nine bytes of
    // stepChecks; keep them in step when changing either.
    r.end = {10, 9, 0.18, true, {2.5f, 0.16f, -1}, {0.9f, 0.1f, 0.3f, 0.2f}, {{"coin", 50500}}};
    r.ended = true;
    return r;
}

// Compares the fields whatever the kind, so a stick event must also come back with its unused path
// empty and its unused sizes at their defaults. A mismatch does not stop the test, so one run
// reports every field that differs.
void expectSameEvent(const InputEvent& a, const InputEvent& b) {
    EXPECT_EQ(a.frame, b.frame);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.ordinal, b.ordinal);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.pointer, b.pointer);
    EXPECT_EQ(a.pointerId, b.pointerId);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.delta, b.delta);
    EXPECT_EQ(a.pressPosition, b.pressPosition);
    EXPECT_EQ(a.side, b.side);
    EXPECT_EQ(a.stick, b.stick);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.scancode, b.scancode);
}

TEST(ReplayFile, GivesBackEveryValueBitForBit) {
    const RunRecording run = sampleRun();
    const ReplayFile::Read read = ReplayFile::decode(ReplayFile::encode(run, {{"level", "checkpoint.7"}}));
    // Stops the test on failure, because the run is dereferenced below and a refused file has
    // none.
    ASSERT_EQ(read.state, ReplayFile::Read::Good) << read.problem;
    ASSERT_TRUE(read.inputsPlayable);
    EXPECT_EQ(read.label("level"), "checkpoint.7");
    const RunRecording& r = *read.run;
    EXPECT_TRUE(prefs_test::sameEntries(run.start.prefs, r.start.prefs));
    EXPECT_TRUE(prefs_test::sameEntries(run.start.prefsWrittenBeforeLive, r.start.prefsWrittenBeforeLive));
    EXPECT_EQ(r.start.scene, "OyunYedek");
    EXPECT_EQ(r.start.seed, 99u);
    EXPECT_EQ(r.start.draws, 12345u);
    EXPECT_EQ(r.start.drawsAtLive, 12347u);
    EXPECT_EQ(r.start.time.time, 123.456);
    EXPECT_EQ(r.start.time.accumulator, 0.013);
    EXPECT_EQ(r.start.time.frameCount, 9876u);
    EXPECT_EQ(r.start.time.timeScale, 0.5f);
    EXPECT_EQ(r.start.uiScale, 1.25f);
    EXPECT_EQ(r.start.controlMode, 2);
    EXPECT_EQ(r.frameSeconds, run.frameSeconds);
    // The sizes must agree before the loop, which indexes both lists by the same i.
    ASSERT_EQ(r.events.size(), run.events.size());
    for (std::size_t i = 0; i < run.events.size(); ++i) expectSameEvent(r.events[i], run.events[i]);
    ASSERT_EQ(r.inputs.size(), run.inputs.size());
    for (std::size_t i = 0; i < run.inputs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.inputs[i].step, run.inputs[i].step);
        EXPECT_EQ(r.inputs[i].car, run.inputs[i].car);
        EXPECT_EQ(r.inputs[i].input.steer, run.inputs[i].input.steer);
        EXPECT_EQ(r.inputs[i].input.handbrake, run.inputs[i].input.handbrake);
        EXPECT_EQ(r.inputs[i].input.throttle, run.inputs[i].input.throttle);
    }
    EXPECT_EQ(r.stepChecks, run.stepChecks);
    EXPECT_EQ(r.poses.samples.size(), 2u);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.end, run.end);
}

TEST(ReplayFile, ConsoleFramesCostNothingAndAWindowsAByteOrTwo) {
    RunRecording console, window;
    console.frameSeconds.assign(3600, 1.0f / 60);
    // i % 7 - 3 runs from -3 to 3, so the lengths spread up to 0.6 ms either side of 1/60 s before
    // being put on the ticks; the first is about 16.07 ms.
    for (int i = 0; i < 3600; ++i)
        window.frameSeconds.push_back(ReplayFile::onTicks(1.0f / 60 + (i % 7 - 3) * 0.0002f));
    // The size of an empty recording is subtracted below, so the limits apply to the frames alone:
    // under 8 bytes for 3600 equal ones, at most 7200 for uneven ones.
    const std::size_t empty = ReplayFile::encode(RunRecording{}, {}).size();
    EXPECT_LT(ReplayFile::encode(console, {}).size() - empty, 8u);
    EXPECT_LE(ReplayFile::encode(window, {}).size() - empty, 2u * 3600);
}

// What a file is refused for, one line each; a file of another simulation is kept for its poses.
TEST(ReplayFile, RefusesWhatIsNotAWholeReplayOfThisFormat) {
    const std::string good = ReplayFile::encode(sampleRun(), {{"time", "4132"}});
    // Overwrites four bytes in a copy of the good file, so its length stays the same. The checksum
    // is not computed again, so the version cases need a changed version to be recognised without
    // a checksum mismatch.
    auto withU32 = [&](std::size_t at, std::uint32_t v) {
        std::string s = good;
        platform::replay::ByteWriter w;
        w.u32(v);
        s.replace(at, 4, w.bytes());
        return s;
    };
    std::string flipped = good;
    // An exclusive or with a non-zero mask changes the byte whatever it held, so the case cannot
    // turn out to be an intact file.
    flipped[flipped.size() / 2] ^= 0x40;
    const std::size_t magic = ReplayFile::kMagic.size();
    // The two version fields follow the magic, four bytes each, so the header-only case, cut at
    // magic + 7, ends one byte short of them. The next-format case spells out version 2 in its
    // text and has to change when kFormatVersion is raised.
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;
    };
    // clang-format off
    const Case cases[] = {
        {"prefs text", platform::PrefsFile::serialize({}), "it is not a replay file"},
        {"empty", "", "it is not a replay file"},
        {"next format", withU32(magic, ReplayFile::kFormatVersion + 1), "it is a replay of another format (version 2"},
        {"bit flipped", flipped, "it is damaged (its checksum does not match)"},
        {"cut short", good.substr(0, good.size() - 1), "it is damaged (it is cut short)"},
        {"header only", good.substr(0, magic + 7), "it is damaged (it is cut short)"},
        {"a byte more", good + "x", "it is damaged (it has bytes after its end)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReplayFile::Read r = ReplayFile::decode(c.bytes);
        EXPECT_EQ(r.state, ReplayFile::Read::Refused);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the rest of the message may vary.
        EXPECT_EQ(r.problem.rfind(c.problem, 0), 0u) << r.problem;
        EXPECT_FALSE(r.run);
    }
    // Another simulation version still decodes as Good, with labels and poses, but problem is
    // filled in and inputsPlayable is false, so a caller has to look at more than the state.
    const ReplayFile::Read older = ReplayFile::decode(withU32(magic + 4, ReplayFile::kSimulationVersion + 7));
    ASSERT_EQ(older.state, ReplayFile::Read::Good);
    EXPECT_FALSE(older.inputsPlayable);
    EXPECT_EQ(older.label("time"), "4132");
    EXPECT_EQ(older.run->poses.samples.size(), 2u);
    EXPECT_NE(older.problem.find("its ghost still drives, but its run cannot be replayed"), std::string::npos);
}

TEST(ReplayFile, ReadsOnlyARegularFileWithinItsSizeAndFollowsNoLink) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(ReplayFile::save(dir.path(), "run.rpl", sampleRun(), {}, error)) << error;
    // The mask leaves just the permission bits, which must come to 0600: the owner may read and
    // write, others nothing.
    EXPECT_EQ(fs::status(dir / "run.rpl").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReplayFile::load(dir / "run.rpl").state, ReplayFile::Read::Good);
    EXPECT_EQ(ReplayFile::load(dir / "none.rpl").state, ReplayFile::Read::Missing);
    // The link points at the file that has just loaded well, so a refusal can only be due to the
    // link itself.
    fs::create_symlink(dir / "run.rpl", dir / "link.rpl");
    // Nothing writes to this pipe, so a loader that opened it with a plain blocking read would
    // hang here instead of failing.
    ASSERT_EQ(::mkfifo((dir / "fifo.rpl").c_str(), 0600), 0);
    // The temporary stream is closed at the end of the statement, so the whole file, one byte over
    // the limit, is on disk before it is loaded.
    std::ofstream(dir / "huge.rpl") << std::string(ReplayFile::kMaxBytes + 1, 'x');
    for (const char* name : {"link.rpl", "fifo.rpl", "huge.rpl"}) {
        SCOPED_TRACE(name);
        const ReplayFile::Read r = ReplayFile::load(dir / name);
        EXPECT_EQ(r.state, ReplayFile::Read::Refused);
        EXPECT_FALSE(r.problem.empty());
    }
}

TEST(ReplayLibrary, NamesBestRunsSafelyAndMakesRoomWithTheLastRunOnly) {
    EXPECT_EQ(ReplayLibrary::bestName("checkpoint.7"), "best-checkpoint-7.rpl");
    // The two dots, the slash and the space each become a dash, so a level name cannot lead out of
    // the folder.
    EXPECT_EQ(ReplayLibrary::bestName("../x y"), "best----x-y.rpl");
    TempDir data;
    const ReplayLibrary library(data.path());
    std::string error;
    const RunRecording run = sampleRun();
    ASSERT_TRUE(library.saveLastRun(run, {}, error)) << error;
    // Best runs that fill the folder but for a little less than this replay takes.
    const std::size_t size = ReplayFile::encode(run, {}).size();
    // This leaves one and a half replay sizes, and the last run takes one of them. The save of
    // parking.3 needs a whole size and finds half, so the last run has to go; afterwards half a
    // size is left again, too little for parking.4.
    std::ofstream(library.directory() / "best-a.rpl") << std::string(ReplayLibrary::kTotalBytes - size - size / 2, 'x');
    ASSERT_TRUE(library.saveBest("parking.3", run, {}, error)) << error;
    EXPECT_FALSE(fs::exists(library.directory() / ReplayLibrary::kLastRun));
    EXPECT_EQ(library.loadBest("parking.3").state, ReplayFile::Read::Good);
    // Now nothing can make room: the new best is not written and the old one stays.
    EXPECT_FALSE(library.saveBest("parking.4", run, {}, error));
    EXPECT_NE(error.find("more than the"), std::string::npos);
    EXPECT_EQ(library.loadBest("parking.4").state, ReplayFile::Read::Missing);
    // Replacing a file counts its new size, not both.
    EXPECT_TRUE(library.saveBest("parking.3", run, {}, error)) << error;
}

}  // namespace
