/*
 * Packs a recorded run into one block of bytes with a header and a checksum, and takes it apart
 * again, in memory or on disk. encode calls the write helpers in a fixed order and puts the header
 * in front; decode checks the header first and then calls the matching read helpers in the same
 * order. The payload fields carry no names, so the two halves of a pair must change together. The
 * read helpers report trouble by failing the shared ByteReader, which decode asks at the end
 * before it hands out a run.
 */
#include "platform/replay/ReplayFile.h"

#include <cmath>
#include <limits>

#include "platform/prefs/PrefsDisk.h"
#include "platform/prefs/PrefsFile.h"
#include "platform/replay/Bytes.h"
#include "platform/system/PrivateFiles.h"

namespace platform::replay {
namespace {

// Frame lengths are whole ticks of 1/60000 s wherever they can be (the window rounds to them, and
// 1/60 s is 1000 of them exactly), written as the change from the last tick count; a run of equal
// lengths is written once with its count.
constexpr float kTicksPerSecond = 60000.0f;
// The low two bits of a frame token; the change in ticks sits above them. With kRawBits set there
// is no change to read, and the length follows as a float.
constexpr std::uint64_t kRepeated = 1, kRawBits = 2;

bool wholeTicks(float seconds, std::int64_t& ticks) {
    const float t = std::round(seconds * kTicksPerSecond);
    // Written as a negated range so that NaN is turned away too.
    if (!(t >= 0 && t < 2e9f)) return false;
    ticks = static_cast<std::int64_t>(t);
    // Ticks are used only when dividing them again gives an equal float, which is the same
    // division readFrames does.
    return static_cast<float>(ticks) / kTicksPerSecond == seconds;
}

void writeFrames(ByteWriter& out, const std::vector<float>& frames) {
    out.varint(frames.size());
    std::int64_t lastTicks = 0;
    for (std::size_t i = 0; i < frames.size();) {
        std::size_t run = 1;
        while (i + run < frames.size() && frames[i + run] == frames[i]) ++run;
        std::int64_t ticks = 0;
        const std::uint64_t repeated = run > 1 ? kRepeated : 0;
        if (wholeTicks(frames[i], ticks)) {
            // Measured from the last length stored in ticks; a raw one in between leaves lastTicks
            // alone here and in readFrames.
            const std::int64_t d = ticks - lastTicks;
            // Zigzag folds the sign into the lowest bit, so small changes either way stay short:
            // 1000 becomes 2000, and -1 becomes 1. Shifted past the flags, 1000 gives the token
            // 8000, or 8001 when repeated.
            out.varint((((static_cast<std::uint64_t>(d) << 1) ^ static_cast<std::uint64_t>(d >> 63)) << 2) | repeated);
            lastTicks = ticks;
        } else {
            out.varint(kRawBits | repeated);
            out.f32(frames[i]);
        }
        // A run written here is at least 2 long, so 2 is taken off: 300 frames of 1/60 s are the
        // token 8001 and then 298.
        if (run > 1) out.varint(run - 2);
        i += run;
    }
}

void readFrames(ByteReader& in, std::vector<float>& frames) {
    const std::size_t n = in.count(0);
    // A few bytes can stand for a very long run, so the file's size does not bound the count. This
    // cap, 2 MiB times 64 or 134217728 frames, does so before memory is reserved.
    if (n > ReplayFile::kMaxBytes * 64) return in.fail();
    frames.reserve(n);
    std::int64_t lastTicks = 0;
    while (frames.size() < n && !in.failed()) {
        const std::uint64_t token = in.varint();
        float seconds;
        if (token & kRawBits) {
            seconds = in.f32();
        } else {
            const std::uint64_t z = token >> 2;
            // Undoes the zigzag: 2000 gives 1000, and 1 gives -1.
            lastTicks += static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
            seconds = static_cast<float>(lastTicks) / kTicksPerSecond;
        }
        const std::uint64_t run = (token & kRepeated) ? in.varint() + 2 : 1;
        // A run may not go past the announced count. The loop condition keeps frames.size() below
        // n, so the subtraction cannot wrap.
        if (run > n - frames.size()) return in.fail();
        frames.insert(frames.end(), run, seconds);
    }
}

void writePrefs(ByteWriter& out, const PrefsMap& prefs) { out.text(PrefsFile::serialize(prefs)); }

void readPrefs(ByteReader& in, PrefsMap& prefs) {
    PrefsFile::Parsed parsed = PrefsFile::parse(in.text());
    // Preferences that do not parse fail the reader, and with it the whole replay.
    if (!parsed.ok()) return in.fail();
    prefs = std::move(parsed.entries);
}

void writeVec(ByteWriter& out, glm::vec2 v) {
    out.f32(v.x);
    out.f32(v.y);
}
glm::vec2 readVec(ByteReader& in) {
    const float x = in.f32();
    return {x, in.f32()};
}

// The order and width of these fields are the format itself: readStart must take them in exactly
// this sequence, and a change here calls for a new kFormatVersion.
void writeStart(ByteWriter& out, const StartState& s) {
    out.text(s.scene);
    writePrefs(out, s.prefs);
    writePrefs(out, s.prefsWrittenBeforeLive);
    out.u64(s.seed);
    out.u64(s.draws);
    out.u64(s.drawsAtLive);
    out.f32(s.time.deltaTime);
    out.f32(s.time.unscaledDeltaTime);
    out.f32(s.time.timeScale);
    out.f64(s.time.time);
    out.f64(s.time.unscaledTime);
    out.f64(s.time.accumulator);
    out.u64(s.time.frameCount);
    out.svarint(s.screenWidth);
    out.svarint(s.screenHeight);
    out.f32(s.uiScale);
    out.svarint(s.controlMode);
}

void readStart(ByteReader& in, StartState& s) {
    s.scene = in.text();
    readPrefs(in, s.prefs);
    readPrefs(in, s.prefsWrittenBeforeLive);
    s.seed = in.u64();
    s.draws = in.u64();
    s.drawsAtLive = in.u64();
    s.time.deltaTime = in.f32();
    s.time.unscaledDeltaTime = in.f32();
    s.time.timeScale = in.f32();
    s.time.time = in.f64();
    s.time.unscaledTime = in.f64();
    s.time.accumulator = in.f64();
    s.time.frameCount = in.u64();
    s.screenWidth = static_cast<int>(in.svarint());
    s.screenHeight = static_cast<int>(in.svarint());
    s.uiScale = in.f32();
    s.controlMode = static_cast<int>(in.svarint());
}

// Takes the whole run because `ended` lives beside the end state, not in it.
void writeEnd(ByteWriter& out, const RunRecording& run) {
    const EndState& e = run.end;
    out.u8(run.ended ? 1 : 0);
    out.varint(e.frames);
    out.varint(e.steps);
    out.f64(e.gameSeconds);
    out.u8(e.hasCar ? 1 : 0);
    // Position and rotation are written even when hasCar is false, so the layout stays the same
    // and readEnd needs no branch.
    for (int i = 0; i < 3; ++i) out.f32(e.carPosition[i]);
    out.f32(e.carRotation.x);
    out.f32(e.carRotation.y);
    out.f32(e.carRotation.z);
    out.f32(e.carRotation.w);
    writePrefs(out, e.changedPrefs);
}

void readEnd(ByteReader& in, RunRecording& run) {
    EndState& e = run.end;
    run.ended = in.u8() != 0;
    e.frames = static_cast<std::uint32_t>(in.varint());
    e.steps = static_cast<std::uint32_t>(in.varint());
    e.gameSeconds = in.f64();
    e.hasCar = in.u8() != 0;
    for (int i = 0; i < 3; ++i) e.carPosition[i] = in.f32();
    e.carRotation.x = in.f32();
    e.carRotation.y = in.f32();
    e.carRotation.z = in.f32();
    e.carRotation.w = in.f32();
    readPrefs(in, e.changedPrefs);
}

void writeEvents(ByteWriter& out, const std::vector<InputEvent>& events) {
    out.varint(events.size());
    std::uint32_t frame = 0;
    for (const InputEvent& e : events) {
        // The distance from the previous event's frame, zero for events in the same frame. It is
        // unsigned, so events must come in frame order.
        out.varint(e.frame - frame);
        frame = e.frame;
        // The numeric value of the kind is stored, so reordering the enum would change what
        // existing files mean.
        out.u8(static_cast<std::uint8_t>(e.kind));
        // Only the fields its kind uses are written; the others keep their defaults when the event
        // is read back.
        switch (e.kind) {
            case InputEvent::Kind::Bindings:
                out.text(e.path);
                out.varint(e.ordinal);
                // The type takes the low seven bits, and the top bit says whether the pointer
                // fields follow.
                out.u8(static_cast<std::uint8_t>(static_cast<int>(e.type) | (e.pointer ? 0x80 : 0)));
                if (e.pointer) {
                    out.svarint(e.pointerId);
                    writeVec(out, e.position);
                    writeVec(out, e.delta);
                    writeVec(out, e.pressPosition);
                }
                break;
            case InputEvent::Kind::Stick:
                out.u8(static_cast<std::uint8_t>(e.side));
                writeVec(out, e.stick);
                break;
            case InputEvent::Kind::Screen:
                out.svarint(e.width);
                out.svarint(e.height);
                break;
            case InputEvent::Kind::Capture:
                out.svarint(e.scancode);
                out.text(e.path);
                break;
        }
    }
}

void readEvents(ByteReader& in, std::vector<InputEvent>& events) {
    events.resize(in.count(2));
    std::uint32_t frame = 0;
    for (InputEvent& e : events) {
        frame += static_cast<std::uint32_t>(in.varint());
        e.frame = frame;
        const std::uint8_t kind = in.u8();
        // Checked before the cast, so the switch sees known kinds only. It relies on Capture being
        // the last one: a kind added after it is refused until this line changes.
        if (kind > static_cast<std::uint8_t>(InputEvent::Kind::Capture)) return in.fail();
        e.kind = static_cast<InputEvent::Kind>(kind);
        switch (e.kind) {
            case InputEvent::Kind::Bindings: {
                e.path = in.text();
                e.ordinal = static_cast<std::uint32_t>(in.varint());
                const std::uint8_t type = in.u8();
                // The same kind of bound: Drag has to stay the highest pointer event type.
                if ((type & 0x7f) > static_cast<int>(PointerEventType::Drag)) return in.fail();
                e.type = static_cast<PointerEventType>(type & 0x7f);
                e.pointer = (type & 0x80) != 0;
                if (e.pointer) {
                    e.pointerId = static_cast<int>(in.svarint());
                    e.position = readVec(in);
                    e.delta = readVec(in);
                    e.pressPosition = readVec(in);
                }
                break;
            }
            case InputEvent::Kind::Stick:
                e.side = in.u8();
                e.stick = readVec(in);
                break;
            case InputEvent::Kind::Screen:
                e.width = static_cast<int>(in.svarint());
                e.height = static_cast<int>(in.svarint());
                break;
            case InputEvent::Kind::Capture:
                e.scancode = static_cast<int>(in.svarint());
                e.path = in.text();
                break;
        }
        // Stops at the first failure, leaving the remaining events blank; decode then drops the
        // run.
        if (in.failed()) return;
    }
}

// A car input change: the step's distance from the last one, which of the four values changed
// (and whether the car did), then only those.
constexpr std::uint8_t kCarChanged = 16;
// The position in this table is the bit in the mask: throttle 1, brake 2, steer 4, handbrake 8.
// Both loops go by it, so the order is part of the format, and kCarChanged is the next free bit.
float carkit::CarInput::*const kInputs[4] = {&carkit::CarInput::throttle, &carkit::CarInput::brake,
                                             &carkit::CarInput::steer, &carkit::CarInput::handbrake};

void writeInputs(ByteWriter& out, const std::vector<CarInputChange>& inputs) {
    out.varint(inputs.size());
    // The first change is measured against a default CarInputChange, here and in readInputs, so
    // the defaults of that type are part of the format too.
    CarInputChange last;
    for (const CarInputChange& c : inputs) {
        // Unsigned as well, so the changes must come by rising step.
        out.varint(c.step - last.step);
        std::uint8_t mask = c.car != last.car ? kCarChanged : 0;
        for (int i = 0; i < 4; ++i)
            if (c.input.*kInputs[i] != last.input.*kInputs[i]) mask |= static_cast<std::uint8_t>(1 << i);
        // If only brake and steer changed, the mask is 6 and two floats follow, brake first.
        out.u8(mask);
        if (mask & kCarChanged) out.text(c.car);
        for (int i = 0; i < 4; ++i)
            if (mask & (1 << i)) out.f32(c.input.*kInputs[i]);
        last = c;
    }
}

void readInputs(ByteReader& in, std::vector<CarInputChange>& inputs) {
    inputs.resize(in.count(2));
    CarInputChange last;
    for (CarInputChange& c : inputs) {
        // Starts from the previous change, so values the mask does not name carry over.
        c = last;
        c.step += static_cast<std::uint32_t>(in.varint());
        const std::uint8_t mask = in.u8();
        if (mask & kCarChanged) c.car = in.text();
        for (int i = 0; i < 4; ++i)
            if (mask & (1 << i)) c.input.*kInputs[i] = in.f32();
        if (in.failed()) return;
        last = c;
    }
}

std::string damaged(std::string_view why) { return "it is damaged (" + std::string(why) + ")"; }

}  // namespace

float ReplayFile::onTicks(float seconds) {
    // Negative, NaN and very long lengths come back as they are; writeFrames stores as raw floats
    // those that do not fit ticks.
    if (!(seconds >= 0 && seconds < 1e4f)) return seconds;
    // 0.01667 s is 1000.2 ticks, rounds to 1000 and comes back as 1/60 s, by the same division
    // that readFrames uses.
    return std::round(seconds * kTicksPerSecond) / kTicksPerSecond;
}

// With a repeated name the first one wins. A missing label and one with an empty value look the
// same to the caller.
std::string ReplayFile::Read::label(std::string_view name) const {
    for (const auto& [key, value] : labels)
        if (key == name) return value;
    return {};
}

std::string ReplayFile::encode(const RunRecording& run, const Labels& labels) {
    // Built on its own first, because its length and checksum stand in front of it.
    ByteWriter body;
    body.varint(labels.size());
    for (const auto& [key, value] : labels) {
        body.text(key);
        body.text(value);
    }
    writeStart(body, run.start);
    writeEnd(body, run);
    writeFrames(body, run.frameSeconds);
    writeEvents(body, run.events);
    writeInputs(body, run.inputs);
    body.text(run.stepChecks);
    // Stored as a single text, so PoseStream::decode gets exactly its own bytes and can insist on
    // using them up.
    body.text(run.poses.encode());

    ByteWriter out;
    out.raw(kMagic);
    out.u32(kFormatVersion);
    out.u32(kSimulationVersion);
    out.u32(static_cast<std::uint32_t>(body.size()));
    // Covers the payload only, not the header fields before it.
    out.u32(PrefsFile::crc32(body.bytes()));
    out.raw(body.bytes());
    return out.take();
}

ReplayFile::Read ReplayFile::decode(std::string_view bytes) {
    Read r;
    // Refused until everything has been read, so each early return below needs only its reason.
    r.state = Read::Refused;
    if (bytes.size() < kMagic.size() || bytes.substr(0, kMagic.size()) != kMagic) {
        r.problem = "it is not a replay file";
        return r;
    }
    ByteReader head(bytes.substr(kMagic.size()));
    const std::uint32_t format = head.u32();
    r.simulationVersion = head.u32();
    const std::uint32_t length = head.u32();
    const std::uint32_t crc = head.u32();
    if (head.failed()) {
        r.problem = damaged("it is cut short");
        return r;
    }
    // Comes before the length and checksum tests, so a file of another format is reported as that
    // and not as damaged.
    if (format != kFormatVersion) {
        r.problem = "it is a replay of another format (version " + std::to_string(format) +
                    "; this game reads version " + std::to_string(kFormatVersion) + ")";
        return r;
    }
    // 16 is the four header numbers of four bytes each. The failed() test above makes sure they
    // are there, so substr starts within the bytes.
    const std::string_view body = bytes.substr(kMagic.size() + 16);
    if (body.size() != length) {
        r.problem = damaged(body.size() < length ? "it is cut short" : "it has bytes after its end");
        return r;
    }
    if (PrefsFile::crc32(body) != crc) {
        r.problem = damaged("its checksum does not match");
        return r;
    }
    ByteReader in(body);
    // Filled apart from the result and moved in at the end, so a refused Read has no run.
    auto run = std::make_unique<RunRecording>();
    r.labels.resize(in.count(2));
    for (auto& [key, value] : r.labels) {
        key = in.text();
        value = in.text();
    }
    readStart(in, run->start);
    readEnd(in, *run);
    readFrames(in, run->frameSeconds);
    readEvents(in, run->events);
    readInputs(in, run->inputs);
    run->stepChecks = in.text();
    std::optional<PoseStream> poses = PoseStream::decode(in.text());
    // One test for all the reads above, which go on after a failure without looking. Bytes left
    // over also count as damage.
    if (in.failed() || !in.atEnd() || !poses) {
        // The labels were read straight into the result, so they have to be taken out again.
        r.labels.clear();
        r.problem = damaged("its contents do not read");
        return r;
    }
    run->poses = std::move(*poses);
    r.state = Read::Good;
    // A file of another simulation version is still Good and its run still holds the inputs, so a
    // caller must check this flag before replaying them.
    r.inputsPlayable = r.simulationVersion == kSimulationVersion;
    if (!r.inputsPlayable)
        r.problem = "it was recorded by another version of the game's driving (simulation " +
                    std::to_string(r.simulationVersion) + ", this game has " + std::to_string(kSimulationVersion) +
                    "): its ghost still drives, but its run cannot be replayed";
    r.run = std::move(run);
    return r;
}

ReplayFile::Read ReplayFile::load(const std::filesystem::path& file) {
    const PrivateFiles::Read read = PrivateFiles::readRegular(file, {.maxBytes = kMaxBytes});
    // A default Read has the state Missing and no problem text, so a file that is not there is
    // told apart from a refused one.
    if (read.state == PrivateFiles::Read::Missing) return {};
    if (read.state == PrivateFiles::Read::Refused) {
        Read r;
        r.state = Read::Refused;
        r.problem = read.reason;
        return r;
    }
    return decode(read.bytes);
}

bool ReplayFile::save(const std::filesystem::path& dir, std::string_view name, const RunRecording& run,
                      const Labels& labels, std::string& error) {
    const std::string bytes = encode(run, labels);
    // The limit is for the whole file, header included, and is the one load applies. It is tested
    // before the disk is touched, so a replay that is too large leaves an older file of that name
    // as it was.
    if (bytes.size() > kMaxBytes) {
        error = "the replay would take " + std::to_string(bytes.size()) + " bytes, more than the " +
                std::to_string(kMaxBytes) + " a replay may";
        return false;
    }
    return PrefsDisk::replaceFile(dir, name, bytes, error);
}

}  // namespace platform::replay
