/*
 * Turns a run's pose samples into a compact byte stream and back, and works out poses between two
 * samples. encode and decode walk the samples in the same order, each keeping a Written for the
 * car and one per body, and make the same prediction from it, so only the difference from that
 * prediction has to be stored. Both sides must update this state from the quantised values in the
 * same way, or later poses would drift apart. at and since work on the samples in memory and rely
 * on their rising steps.
 */
#include "platform/replay/PoseStream.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "platform/replay/Bytes.h"
#include "platform/time/Time.h"

namespace platform::replay {
namespace {

constexpr float kCentimetres = 100.0f;
// A steer of 10.4 degrees becomes 31 units and reads back as 10.33.
constexpr float kSteerUnits = 3.0f;  // per degree
constexpr int kRotationBits = 10;
constexpr float kRotationMax = static_cast<float>((1 << kRotationBits) - 1);
constexpr float kSqrtHalf = 0.70710678f;

// The first byte of a written pose or departure. Moved and SmallMove exclude each other, as do
// Turned and SmallTurn; Leaves comes alone, with no pose after it, and Steered is set on the car
// only. The values are stored, so changing one changes the format.
enum Flags : std::uint8_t { Moved = 1, Turned = 2, Leaves = 4, Steered = 8, SmallMove = 16, SmallTurn = 32 };

struct Grid {
    std::int64_t x = 0, y = 0, z = 0;
    bool operator==(const Grid&) const = default;
};

// Rounds to the nearest centimetre: 1.234 m gives 123 and -0.018 m gives -2. Moves are then
// compared and added as integers, so no rounding error builds up from sample to sample.
Grid toGrid(glm::vec3 p) {
    return {std::llround(p.x * kCentimetres), std::llround(p.y * kCentimetres), std::llround(p.z * kCentimetres)};
}
glm::vec3 fromGrid(const Grid& g) {
    return {static_cast<float>(g.x) / kCentimetres, static_cast<float>(g.y) / kCentimetres,
            static_cast<float>(g.z) / kCentimetres};
}

// Smallest three: the largest component is left out (made positive, so it follows from the rest)
// and the other three, each within ±√½, take 10 bits apiece.
std::uint32_t packRotation(glm::quat q) {
    q = glm::normalize(q);
    const float c[4] = {q.x, q.y, q.z, q.w};
    int largest = 0;
    for (int i = 1; i < 4; ++i)
        if (std::fabs(c[i]) > std::fabs(c[largest])) largest = i;
    // q and -q are the same rotation, so flipping all four signs loses nothing and lets
    // unpackRotation take the positive root.
    const float sign = c[largest] < 0 ? -1.0f : 1.0f;
    std::uint32_t packed = static_cast<std::uint32_t>(largest);
    for (int i = 0; i < 4; ++i) {
        if (i == largest) continue;
        // The clamp catches a component that rounding leaves just beyond √½, which would otherwise
        // overflow its 10 bits.
        const float v = std::clamp(c[i] * sign / kSqrtHalf, -1.0f, 1.0f);
        // Maps -1..1 to 0..1023, so a zero component becomes 512. Each shift pushes the index
        // further up: after three components it sits in bits 30 and 31. The identity packs as
        // index 3 and three times 512.
        packed = (packed << kRotationBits) | static_cast<std::uint32_t>(std::lround((v + 1) * 0.5f * kRotationMax));
    }
    return packed;
}

glm::quat unpackRotation(std::uint32_t packed) {
    float c[4];
    const int largest = static_cast<int>(packed >> (3 * kRotationBits)) & 3;
    float sum = 0;
    // Runs backwards because the component packed last lies in the lowest bits.
    for (int i = 3; i >= 0; --i) {
        if (i == largest) continue;
        const float q = static_cast<float>(packed & ((1u << kRotationBits) - 1));
        packed >>= kRotationBits;
        c[i] = (q / kRotationMax * 2 - 1) * kSqrtHalf;
        sum += c[i] * c[i];
    }
    // Rounded or arbitrary fields can sum to more than 1 (three at the limit give 1.5), and the
    // max keeps the root real.
    c[largest] = std::sqrt(std::max(0.0f, 1 - sum));
    // The constructor takes w first, while c holds x, y, z, w.
    return glm::normalize(glm::quat(c[3], c[0], c[1], c[2]));
}

// One body's last written pose, on the grid the stream stores, and how far it moved over the
// sample before: a body is expected to go on that way, and only what differs is written.
struct Written {
    Grid grid;
    // Centimetres per sample, not per second.
    Grid velocity;
    std::uint32_t rotation = 0;
};

Grid plus(const Grid& a, const Grid& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Grid minus(const Grid& a, const Grid& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// A body at 100 that moved 8 is expected at 108; if it reaches 110, only 2 is written.
Grid predicted(const Written& w) { return plus(w.grid, w.velocity); }

// Three small changes, each within kSmall, in two bytes.
constexpr std::int64_t kSmall = 16;  // -16 .. 15: five bits each
// The range is lopsided, -16 fits and 16 does not, because adding kSmall must give 0 to 31.
bool small(const Grid& d) {
    const std::initializer_list<std::int64_t> values{d.x, d.y, d.z};
    return std::ranges::all_of(values, [](std::int64_t v) { return !(v < -kSmall || v >= kSmall); });
}
// The change (2, -1, 0) is stored as 18, 15 and 16, which pack to 0x49F0, low byte first.
void writeSmall(ByteWriter& out, const Grid& d) {
    const auto packed = static_cast<std::uint16_t>(((d.x + kSmall) << 10) | ((d.y + kSmall) << 5) | (d.z + kSmall));
    out.u8(static_cast<std::uint8_t>(packed));
    out.u8(static_cast<std::uint8_t>(packed >> 8));
}
Grid readSmall(ByteReader& in) {
    // Read in a statement of its own, since the operands of | have no fixed order of evaluation.
    const std::uint32_t low = in.u8();
    const std::uint32_t packed = low | (static_cast<std::uint32_t>(in.u8()) << 8);
    return {static_cast<std::int64_t>((packed >> 10) & 31) - kSmall,
            static_cast<std::int64_t>((packed >> 5) & 31) - kSmall, static_cast<std::int64_t>(packed & 31) - kSmall};
}

// A packed rotation's three stored components, and the component left out.
Grid fieldsOf(std::uint32_t r) {
    constexpr std::uint32_t mask = (1u << kRotationBits) - 1;
    return {(r >> (2 * kRotationBits)) & mask, (r >> kRotationBits) & mask, r & mask};
}
// Keeps the index in the top two bits and replaces the three fields, each masked so that it cannot
// spill into its neighbour.
std::uint32_t withFields(std::uint32_t r, const Grid& f) {
    constexpr std::uint32_t mask = (1u << kRotationBits) - 1;
    return (r & ~((1u << (3 * kRotationBits)) - 1)) |
           ((static_cast<std::uint32_t>(f.x) & mask) << (2 * kRotationBits)) |
           ((static_cast<std::uint32_t>(f.y) & mask) << kRotationBits) | (static_cast<std::uint32_t>(f.z) & mask);
}
std::uint32_t largestOf(std::uint32_t r) { return r >> (3 * kRotationBits); }

// `first`: the body's first sample, or its first since it came back near: written whole.
void writePose(ByteWriter& out, std::uint8_t extra, const BodyPose& pose, Written& last, bool first) {
    const Grid g = toGrid(pose.position);
    const std::uint32_t r = packRotation(pose.rotation);
    // A body that comes back is measured from where it was last written, without its old velocity;
    // a new one is measured from zero.
    const Grid moved = minus(g, first ? last.grid : predicted(last));
    const Grid turned = minus(fieldsOf(r), fieldsOf(last.rotation));
    std::uint8_t flags = extra;
    if (first) flags |= Moved;
    else if (!(moved == Grid{})) flags |= small(moved) ? SmallMove : Moved;
    // When another component is left out, the three fields stand for different components and
    // their differences mean nothing, so the whole rotation is written.
    if (first || largestOf(r) != largestOf(last.rotation)) flags |= Turned;
    else if (r != last.rotation) flags |= small(turned) ? SmallTurn : Turned;
    out.u8(flags);
    if (flags & Moved) {
        out.svarint(moved.x);
        out.svarint(moved.y);
        out.svarint(moved.z);
    }
    if (flags & SmallMove) writeSmall(out, moved);
    if (flags & Turned) out.u32(r);
    if (flags & SmallTurn) writeSmall(out, turned);
    // Must come before last.grid is overwritten. A first pose gets no velocity, because the jump
    // from its old place is not motion to be continued.
    last.velocity = first ? Grid{} : minus(g, last.grid);
    last.grid = g;
    last.rotation = r;
}

// Mirrors writePose field by field, and `first` must have the value it had there. With neither
// move flag set, the change stays zero and the body lands on its prediction.
void readPose(ByteReader& in, std::uint8_t flags, Written& last, bool first) {
    Grid moved;
    if (flags & Moved) {
        moved.x = in.svarint();
        moved.y = in.svarint();
        moved.z = in.svarint();
    }
    if (flags & SmallMove) moved = readSmall(in);
    const Grid g = plus(first ? last.grid : predicted(last), moved);
    last.velocity = first ? Grid{} : minus(g, last.grid);
    last.grid = g;
    if (flags & Turned) last.rotation = in.u32();
    if (flags & SmallTurn) last.rotation = withFields(last.rotation, plus(fieldsOf(last.rotation), readSmall(in)));
}

// A body near in this sample that was not written: it went on as expected.
void goOn(Written& w) { w.grid = predicted(w); }

BodyPose poseOf(const Written& w) { return {fromGrid(w.grid), unpackRotation(w.rotation)}; }

BodyPose blend(const BodyPose& a, const BodyPose& b, float f) {
    glm::quat to = b.rotation;
    // A negative dot means the other sign of the same rotation is nearer, so slerp is given that
    // one.
    if (glm::dot(a.rotation, to) < 0) to = -to;
    return {a.position + (b.position - a.position) * f, glm::normalize(glm::slerp(a.rotation, to, f))};
}

}  // namespace

double PoseSample::time() const { return static_cast<double>(step) * Time::kFixedStep; }

double PoseStream::duration() const { return endTime() - startTime(); }

PoseSample PoseStream::at(double t) const {
    if (samples.empty()) return {};
    if (t <= samples.front().time()) return samples.front();
    if (t >= samples.back().time()) return samples.back();
    // For a t strictly between the first and last times, this finds neither the first sample nor
    // the end, so both neighbours exist.
    const auto after = std::upper_bound(samples.begin(), samples.end(), t,
                                        [](double time, const PoseSample& s) { return time < s.time(); });
    const PoseSample& b = *after;
    const PoseSample& a = *(after - 1);
    // With samples at steps 10 and 12 (0.20 s and 0.24 s), t = 0.23 gives 0.75.
    const float f = static_cast<float>((t - a.time()) / (b.time() - a.time()));
    PoseSample out;
    out.step = a.step;
    out.car = blend(a.car, b.car, f);
    out.steer = a.steer + (b.steer - a.steer) * f;
    for (const TrackedPose& p : a.others) {
        const auto other =
            std::find_if(b.others.begin(), b.others.end(), [&](const TrackedPose& q) { return q.id == p.id; });
        out.others.push_back({p.id, other == b.others.end() ? p.pose : blend(p.pose, other->pose, f)});
    }
    return out;
}

PoseStream PoseStream::since(double from) const {
    PoseStream out;
    // The samples refer to bodies by index, so dropping entries would break their ids.
    out.bodies = bodies;
    // A sample exactly at `from` is kept; a `from` past the last one leaves no samples.
    const auto first = std::lower_bound(samples.begin(), samples.end(), from,
                                        [](const PoseSample& s, double time) { return s.time() < time; });
    out.samples.assign(first, samples.end());
    return out;
}

std::string PoseStream::encode() const {
    ByteWriter out;
    out.varint(bodies.size());
    for (const TrackedBody& b : bodies) {
        out.text(b.tag);
        out.text(b.path);
    }
    out.varint(samples.size());
    Written car;
    std::int64_t steer = 0;
    std::uint32_t step = 0;
    std::set<std::uint32_t> near;           // the bodies the last sample had
    std::map<std::uint32_t, Written> seen;  // every body's last written pose, by id
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const PoseSample& s = samples[i];
        out.varint(s.step - step);
        step = s.step;
        // Differences are taken between rounded totals, so the rounding of one sample does not
        // carry into the next.
        const std::int64_t st = std::llround(s.steer * kSteerUnits);
        writePose(out, st != steer ? Steered : 0, s.car, car, i == 0);
        if (st != steer) out.svarint(st - steer);
        steer = st;
        // Entries, moves and departures by rising id; an unmoved body is left out.
        ByteWriter changes;
        // The count goes in front of the entries but is known only after the walk, hence the
        // separate writer.
        std::size_t count = 0;
        std::uint32_t lastId = 0;
        // Ids 3, 7 and 8 are stored as 3, 4 and 1, which needs them recorded in rising order.
        auto record = [&](std::uint32_t id) {
            changes.varint(id - lastId);
            lastId = id;
            ++count;
        };
        std::set<std::uint32_t> now;
        auto gone = near.begin();
        for (const TrackedPose& p : s.others) {
            // Both lists rise by id, so an earlier neighbour with a lower id than p is no longer
            // in this sample.
            for (; gone != near.end() && *gone < p.id; ++gone) {
                record(*gone);
                changes.u8(Leaves);
            }
            const bool wasNear = gone != near.end() && *gone == p.id;
            if (wasNear) ++gone;
            now.insert(p.id);
            // Entries outlive a departure, so a returning body is written against its last known
            // place, as decode expects.
            Written& last = seen[p.id];
            // Only a body that was already near may be left out, since decode moves on just those
            // it holds as near.
            if (wasNear && toGrid(p.pose.position) == predicted(last) &&
                packRotation(p.pose.rotation) == last.rotation) {
                goOn(last);
                continue;
            }
            record(p.id);
            writePose(changes, 0, p.pose, last, !wasNear);
        }
        for (; gone != near.end(); ++gone) {
            record(*gone);
            changes.u8(Leaves);
        }
        near = std::move(now);
        out.varint(count);
        out.raw(changes.bytes());
    }
    return out.take();
}

std::optional<PoseStream> PoseStream::decode(std::string_view bytes) {
    ByteReader in(bytes);
    PoseStream s;
    s.bodies.resize(in.count(2));
    for (TrackedBody& b : s.bodies) {
        b.tag = in.text();
        b.path = in.text();
    }
    const std::size_t n = in.count(2);
    s.samples.reserve(n);
    Written car;
    std::int64_t steer = 0;
    std::uint32_t step = 0;
    std::set<std::uint32_t> near;
    std::map<std::uint32_t, Written> seen;
    for (std::size_t i = 0; i < n && !in.failed(); ++i) {
        PoseSample sample;
        step += static_cast<std::uint32_t>(in.varint());
        sample.step = step;
        const std::uint8_t flags = in.u8();
        readPose(in, flags, car, i == 0);
        if (flags & Steered) steer += in.svarint();
        sample.car = poseOf(car);
        sample.steer = static_cast<float>(steer) / kSteerUnits;
        std::uint32_t id = 0;
        const std::size_t changes = in.count(2);
        std::set<std::uint32_t> written;
        for (std::size_t c = 0; c < changes && !in.failed(); ++c) {
            id += static_cast<std::uint32_t>(in.varint());
            const std::uint8_t f = in.u8();
            // An id must index the body table and may appear once per sample. The set catches a
            // repeat, which is stored as a distance of zero.
            if (id >= s.bodies.size() || !written.insert(id).second) in.fail();
            if (in.failed()) break;
            if (f & Leaves) {
                // Only nearness ends; seen keeps the pose as the base for a return.
                near.erase(id);
            } else {
                // Whether the body was near has to be asked before it is inserted, or no pose
                // would count as a first one.
                readPose(in, f, seen[id], !near.contains(id));
                near.insert(id);
            }
        }
        // Moves on the bodies this sample did not mention, before their poses are taken below.
        for (const std::uint32_t body : near)
            if (!written.contains(body)) goOn(seen[body]);
        for (const std::uint32_t body : near) sample.others.push_back({body, poseOf(seen[body])});
        s.samples.push_back(std::move(sample));
    }
    // Leftover bytes refuse the stream just as a failed read does, and the samples read so far are
    // dropped.
    if (in.failed() || !in.atEnd()) return std::nullopt;
    return s;
}

}  // namespace platform::replay
