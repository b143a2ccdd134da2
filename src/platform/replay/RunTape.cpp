/*
 * Records a run while it is played, and feeds a recorded one back to the engine through the same
 * hooks. sceneBuilding() closes the run in hand and opens a new one if the scene is among the run
 * scenes; sceneLeft() and sceneLive() complete the load, and the frame and step hooks then do the
 * counting. frames_ and steps_ are the shared time scale: events are stamped with the one, car
 * inputs and pose checks with the other. play() puts a run in, after which the hooks read from it
 * and compare instead of recording. Pose samples go to ring_ in both cases.
 */
#include "platform/replay/RunTape.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/carkit/CarController.h"
#include "platform/carkit/CarControls.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScriptsOf.h"
#include "platform/system/Log.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/EventSystem.h"

namespace platform::replay {
namespace {

constexpr std::uint32_t kCarRefreshSteps = 250;  // five seconds of game time, or at once when the car goes

// NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): four floats, no padding; bits are meant
bool sameInput(const carkit::CarInput& a, const carkit::CarInput& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Which of the objects with its path, in scene order, an object is: paths need not be unique.
std::uint32_t ordinalOf(const Scene& scene, const SceneObject& target, const std::string& path) {
    // Of three objects with the same path, the second gets 1. The player's look-up counts the same
    // way, so both depend on forEachObject() giving the same order.
    std::uint32_t ordinal = 0;
    bool found = false;
    scene.forEachObject([&](const SceneObject& o) {
        if (found) return;
        if (&o == &target) found = true;
        else if (o.name() == target.name() && o.path() == path) ++ordinal;
    });
    return ordinal;
}

// Walks `now` alone: new and changed keys are listed with their present values, removed ones are
// not.
PrefsMap changedSince(const PrefsMap& before, const PrefsMap& now) {
    PrefsMap out;
    for (const auto& [key, value] : now)
        if (auto it = before.find(key); it == before.end() || it->second != value) out.emplace(key, value);
    return out;
}

}  // namespace

std::uint8_t stepCheck(glm::vec3 position, glm::quat rotation) {
    const float values[7] = {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w};
    // FNV-1a in 32 bits over the raw bytes of the seven floats, so a difference in the last bit
    // counts, and 0.0 and -0.0 are not the same. The order of the values is part of the result:
    // changing it would make the checks of existing recordings fail.
    std::uint32_t hash = 2166136261u;
    unsigned char bytes[sizeof values];
    std::memcpy(bytes, values, sizeof values);
    for (unsigned char b : bytes) hash = (hash ^ b) * 16777619u;
    // The four bytes of the hash are folded into one. Two different poses can share a byte, so a
    // match at one step proves little, while a mismatch is certain.
    return static_cast<std::uint8_t>(hash ^ (hash >> 8) ^ (hash >> 16) ^ (hash >> 24));
}

// The moving bodies the pose stream follows. The tagged objects are looked up every five
// seconds in one pass over the scene; once a second, those within reach of the car by then
// (the radius and what a car covers in a second, both ways) are kept as close; each sample
// keeps the nearest of the close ones within the radius.
struct RunTape::Tracker {
    static constexpr std::uint32_t kLookUpSamples = 125;  // five seconds of game time
    static constexpr std::uint32_t kCloseSamples = 25;    // one second
    static constexpr float kReach = 2 * 60;               // metres two fast cars part in a second

    std::vector<Ref<SceneObject>> candidates;
    std::vector<Ref<SceneObject>> close;
    std::map<const SceneObject*, std::uint32_t> ids;
    std::vector<Ref<SceneObject>> byId;
    std::uint32_t samples = 0;
    Ref<carkit::CarController> car;
    std::uint32_t carRefreshAt = 0;

    void lookUp(const Scene& scene, const std::vector<std::string>& tags) {
        candidates.clear();
        close.clear();
        if (tags.empty()) return;
        scene.forEachObject([&](SceneObject& o) {
            if (std::find(tags.begin(), tags.end(), o.tag()) != tags.end()) candidates.emplace_back(o);
        });
    }

    void findClose(glm::vec3 centre, float radius) {
        close.clear();
        // Compared as squares, which saves the root. A radius of 100 keeps bodies up to 220 metres
        // away, since such a body could be within the radius before the next pass.
        const float reach = (radius + kReach) * (radius + kReach);
        for (const Ref<SceneObject>& ref : candidates) {
            SceneObject* o = ref.get();
            if (!o || !o->activeInHierarchy()) continue;
            const glm::vec3 d = o->transform().position() - centre;
            if (glm::dot(d, d) <= reach) close.emplace_back(*o);
        }
    }

    std::vector<TrackedPose> near(const Scene& scene, glm::vec3 centre, const Options& options,
                                  std::vector<TrackedBody>& bodies) {
        // Both passes run on the first sample. 125 is a multiple of 25, so a look-up, which
        // empties `close`, is followed by findClose() in the same call; change one number without
        // the other and samples could find no bodies until the next close pass.
        if (samples % kLookUpSamples == 0) lookUp(scene, options.trackedTags);
        if (samples % kCloseSamples == 0) findClose(centre, options.trackRadius);
        ++samples;
        struct Near {
            float distance;
            SceneObject* object;
            glm::vec3 position;
        };
        std::vector<Near> found;
        const float radius2 = options.trackRadius * options.trackRadius;
        for (const Ref<SceneObject>& ref : close) {
            SceneObject* o = ref.get();
            if (!o || !o->activeInHierarchy()) continue;
            const glm::vec3 p = o->transform().position();
            const glm::vec3 d = p - centre;
            const float d2 = glm::dot(d, d);
            if (d2 <= radius2) found.push_back({d2, o, p});
        }
        // `distance` holds the squared distance, which sorts the same. The sort must come before
        // the cut to maxTracked, so that the nearest stay.
        std::sort(found.begin(), found.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
        if (found.size() > options.maxTracked) found.resize(options.maxTracked);
        std::vector<TrackedPose> out;
        out.reserve(found.size());
        for (const Near& n : found) {
            // A new key gets id 0, which may belong to another body; the test below tells them
            // apart by asking whether byId[0] is this very object.
            std::uint32_t& id = ids[n.object];
            // New, or where a destroyed body's memory now holds another: a fresh id.
            if (id >= byId.size() || byId[id].get() != n.object) {
                id = static_cast<std::uint32_t>(byId.size());
                byId.emplace_back(*n.object);
                bodies.push_back({n.object->tag(), n.object->path()});
            }
            out.push_back({id, {n.position, n.object->transform().rotation()}});
        }
        std::sort(out.begin(), out.end(), [](const TrackedPose& a, const TrackedPose& b) { return a.id < b.id; });
        return out;
    }
};

RunTape::RunTape() : tracker_(std::make_unique<Tracker>()) {}
RunTape::~RunTape() = default;

SceneObject* RunTape::trackedObject(std::uint32_t id) const {
    return id < tracker_->byId.size() ? tracker_->byId[id].get() : nullptr;
}

// Input counts as the player's when it comes between frames, outside a load and not from within
// another binding. The rest is a result of the simulation and comes about again in the playback,
// so recording it would make it happen twice.
bool RunTape::recordingInput() const { return recording_ && !inFrame_ && !loading_ && bindingDepth_ == 0; }

carkit::CarController* RunTape::drivenCar(Scene& scene) {
    Tracker& t = *tracker_;
    carkit::CarController* car = t.car.get();
    // The search is repeated when it falls due, or early when the car held is no longer active.
    // With no car held it waits for the due step, so a scene without a car is not searched at each
    // step: a search at step 100 is next due at step 350.
    if (steps_ >= t.carRefreshAt || !car || !car->isActiveAndEnabled()) {
        if (steps_ >= t.carRefreshAt || car) {
            // Where there is an active CarControls its word is final, even if it names no car; the
            // first active controller counts just in scenes without one.
            const carkit::CarControls* panel = scene.system<ScriptsOf<carkit::CarControls>>().firstActive();
            car = panel ? panel->drivenCar() : scene.system<ScriptsOf<carkit::CarController>>().firstActive();
            t.car = car ? Ref<carkit::CarController>(*car) : Ref<carkit::CarController>();
            t.carRefreshAt = steps_ + kCarRefreshSteps;
        }
    }
    return car && car->isActiveAndEnabled() ? car : nullptr;
}

void RunTape::startRun(const std::string& scene) {
    Engine& engine = Engine::current();
    recording_ = std::make_unique<RunRecording>();
    StartState& s = recording_->start;
    s.scene = scene;
    s.prefs = engine.prefs().snapshot();
    s.seed = engine.random().seedUsed();
    s.draws = engine.random().draws();
    s.time = engine.time().state();
    screenWidth_ = s.screenWidth = engine.system().screenWidth();
    screenHeight_ = s.screenHeight = engine.system().screenHeight();
    s.uiScale = engine.system().uiScale();
    s.controlMode = static_cast<int>(carkit::CarControls::mode(engine));
    // Kept beside the recording as the base for both later comparisons, in sceneLeft() and
    // endState().
    startPrefs_ = s.prefs;
    bytes_ = 0;
    lastCar_ = nullptr;
}

void RunTape::finishRun() {
    if (!recording_) return;
    // Taken before the move, because endState() reads the start time from recording_.
    recording_->end = endState();
    recording_->ended = true;
    lastRun_ = std::move(recording_);
    if (onRunEnded) onRunEnded(*lastRun_);
}

std::unique_ptr<RunRecording> RunTape::latest() const {
    if (recording_) {
        // A copy that is closed as of now, while the recording itself goes on unchanged.
        auto run = std::make_unique<RunRecording>(*recording_);
        run->end = endState();
        run->ended = true;
        return run;
    }
    return lastRun_ ? std::make_unique<RunRecording>(*lastRun_) : nullptr;
}

void RunTape::endRun() { finishRun(); }

EndState RunTape::endState() const {
    Engine& engine = Engine::current();
    EndState e;
    e.frames = frames_;
    e.steps = steps_;
    const RunRecording* run = playing_ ? playing_ : recording_.get();
    // Game time does not start at zero with the run: one begun at 30 and ended at 42.5 lasted 12.5
    // seconds.
    e.gameSeconds = engine.time().time() - (run ? run->start.time.time : 0.0);
    if (const carkit::CarController* car = tracker_->car.get()) {
        e.hasCar = true;
        e.carPosition = car->transform().position();
        e.carRotation = car->transform().rotation();
    }
    e.changedPrefs = changedSince(playing_ ? playing_->start.prefs : startPrefs_, engine.prefs().snapshot());
    return e;
}

void RunTape::sceneBuilding(const std::string& name) {
    loading_ = true;
    // At frame 0 this is the load of the run's own scene. Later it is the simulation moving on to
    // another scene, where a recording would have ended, so the end state is taken here. playing_
    // stays set, which keeps the new scene from being recorded.
    if (playing_ && frames_ > 0) finishPlayback();
    if (playing_) return;
    // Must come before startRun() and the resets below: the end state is made from frames_,
    // steps_, startPrefs_ and the tracker's car, which they overwrite.
    finishRun();
    const bool run = std::find(options_.runScenes.begin(), options_.runScenes.end(), name) != options_.runScenes.end();
    if (run) startRun(name);
    frames_ = steps_ = 0;
    ring_.clear();
    bodies_.clear();
    *tracker_ = {};
    sticks_[0] = sticks_[1] = {0, 0};
    inRun_ = run;
}

void RunTape::sceneLeft() {
    Engine& engine = Engine::current();
    if (recording_ && frames_ == 0) {
        // What the store gained since the snapshot in startRun(), to be written again at this same
        // point of a playback.
        recording_->start.prefsWrittenBeforeLive = changedSince(startPrefs_, engine.prefs().snapshot());
        recording_->start.drawsAtLive = engine.random().draws();
    }
    if (playing_ && frames_ == 0) {
        PrefsStore& prefs = engine.prefs();
        // In a playback the scene that made these writes is not there to make them, so they are
        // put in by hand.
        for (const auto& [key, value] : playing_->start.prefsWrittenBeforeLive) {
            if (const int* i = std::get_if<int>(&value)) prefs.writeInt(key, *i);
            else if (const float* f = std::get_if<float>(&value)) prefs.writeFloat(key, *f);
            else prefs.writeText(key, std::get<std::string>(value));
        }
        // The generator is set to the count the recording had here, whatever the load drew this
        // time. If it stood at 40 draws when the build began and at 43 here, it goes on from 43.
        engine.random().restore(playing_->start.seed, playing_->start.drawsAtLive);
    }
}

void RunTape::sceneLive() { loading_ = false; }

void RunTape::frameBegins(float unscaledDt) {
    inFrame_ = true;
    if (recording_) {
        const System& system = Engine::current().system();
        if (system.screenWidth() != screenWidth_ || system.screenHeight() != screenHeight_) {
            screenWidth_ = system.screenWidth();
            screenHeight_ = system.screenHeight();
            InputEvent e;
            e.kind = InputEvent::Kind::Screen;
            e.width = screenWidth_;
            e.height = screenHeight_;
            // Added before ++frames_, so it bears the number of the frame about to run and the
            // playback sets the size ahead of it. A change seen as the eleventh frame begins gets
            // 10, the index of that frame in frameSeconds.
            addEvent(std::move(e), 8);
        }
        recording_->frameSeconds.push_back(unscaledDt);
        // bytes_ is a running estimate made of fixed amounts per entry, not a measured size;
        // frameEnded() holds it against maxBytes.
        bytes_ += 2;
    }
    ++frames_;
}

void RunTape::frameEnded() {
    inFrame_ = false;
    if (recording_ && bytes_ > options_.maxBytes) {
        // Too long to keep: the ring goes on, the last run's replay stays the one before.
        Log::write("replay: the run in " + recording_->start.scene +
                   " is longer than a replay holds; it is no longer recorded");
        // inRun_ stays true, so stepEnded() still feeds the ring, and latest() falls back to
        // lastRun_.
        recording_.reset();
    }
}

void RunTape::stepBegins(Scene& scene) {
    if (!inRun_ && !playing_) return;
    carkit::CarController* car = nullptr;
    if (playing_) {
        const std::vector<CarInputChange>& inputs = playing_->inputs;
        bool changed = false;
        // Moves to the newest change at or before this step. With changes at steps 0, 40 and 90,
        // step 41 has nextInput_ at 2 and entry 1, from step 40, in force.
        while (nextInput_ < inputs.size() && inputs[nextInput_].step <= steps_) {
            ++nextInput_;
            changed = true;
        }
        if (nextInput_ == 0) return;
        const CarInputChange& c = inputs[nextInput_ - 1];
        // The path is looked up just when a change comes in; between changes the tracker's
        // reference serves.
        if (changed) {
            SceneObject* o = c.car.empty() ? nullptr : scene.findAny(c.car);
            carkit::CarController* target = o ? o->get<carkit::CarController>() : nullptr;
            tracker_->car = target ? Ref<carkit::CarController>(*target) : Ref<carkit::CarController>();
        }
        // Set again at each step, not just on a change, so that it replaces whatever was written
        // to the car's input since the last one.
        if (carkit::CarController* target = tracker_->car.get()) target->input = c.input;
        return;
    }
    // Needed without a recording too: it refreshes the tracker's car, from which stepEnded() takes
    // the ring's samples.
    car = drivenCar(scene);
    if (!recording_) return;
    std::vector<CarInputChange>& inputs = recording_->inputs;
    const carkit::CarInput input = car ? car->input : carkit::CarInput{};
    // An empty list never counts as the same car, so the first step of a run is always written,
    // even with no car. Later steps add an entry just when the car or its input differs from the
    // last.
    const bool sameCar = !inputs.empty() && lastCar_ == car;
    if (sameCar && sameInput(inputs.back().input, input)) return;
    lastCar_ = car;
    inputs.push_back({steps_, car ? car->object().path() : std::string(), input});
    bytes_ += 24;
}

void RunTape::stepEnded(Scene& scene) {
    if (!inRun_ && !playing_) return;
    // `step` is the index of the step just done, while steps_ becomes the number of steps done,
    // which is what a sample carries.
    const std::uint32_t step = steps_++;
    const carkit::CarController* car = tracker_->car.get();
    if (!car) return;
    const glm::vec3 position = car->transform().position();
    const glm::quat rotation = car->transform().rotation();
    const std::uint8_t check = stepCheck(position, rotation);
    if (recording_) {
        // Keeps the byte's index equal to the step. If the car first appears at step 3, steps 0 to
        // 2 are filled with zero bytes and its check lands at index 3.
        recording_->stepChecks.resize(step, '\0');
        recording_->stepChecks.push_back(static_cast<char>(check));
        ++bytes_;
    } else if (playing_ && departure_ < 0) {
        const std::string& checks = playing_->stepChecks;
        // A step beyond the recorded checks counts as a departure too. Once departure_ is set the
        // comparison stops, so it keeps the first such step.
        if (step >= checks.size() || static_cast<std::uint8_t>(checks[step]) != check) departure_ = step;
    }
    if (steps_ % PoseStream::kSampleSteps != 0) return;
    PoseSample sample;
    sample.step = steps_;
    sample.car = {position, rotation};
    sample.steer = car->steerAngle();
    sample.others = tracker_->near(scene, position, options_, bodies_);
    if (recording_) {
        recording_->poses.bodies = bodies_;
        recording_->poses.samples.push_back(sample);
        bytes_ += 12 + 8 * sample.others.size();
    }
    ring_.add(std::move(sample));
}

void RunTape::bindingsRunning(const EventBindings& bindings, PointerEventType type) {
    if (recordingInput()) {
        const SceneObject& o = bindings.object();
        Scene& scene = o.scene();
        InputEvent e;
        e.kind = InputEvent::Kind::Bindings;
        e.path = o.path();
        e.ordinal = ordinalOf(scene, o, e.path);
        e.type = type;
        const EventSystem* events = scene.findSystem<EventSystem>();
        // The current pointer event belongs to this input just when it is aimed at this object;
        // otherwise the bindings were run directly, and the playback does the same.
        if (const PointerEvent* p = events ? events->currentEvent() : nullptr; p && p->element.get() == &o) {
            e.pointer = true;
            e.pointerId = p->pointerId;
            e.position = p->position;
            e.delta = p->delta;
            e.pressPosition = p->pressPosition;
        }
        // Worked out beforehand: within the call below, the move could empty e.path before its
        // size is read.
        const std::size_t bytes = 32 + e.path.size();
        addEvent(std::move(e), bytes);
    }
    // Raised after the event is noted, so the outermost bindings are recorded and those they set
    // off are not. It rises even when nothing is recorded, because bindingsDone() lowers it each
    // time; the two calls must stay paired.
    ++bindingDepth_;
}

void RunTape::bindingsDone() { --bindingDepth_; }

void RunTape::sticksHeld(int side, glm::vec2 value) {
    // The range test guards the index into sticks_. An unchanged value is dropped, so a stick held
    // still for many frames makes one event.
    if (side < 0 || side > 1 || sticks_[side] == value) return;
    sticks_[side] = value;
    if (!recordingInput()) return;
    InputEvent e;
    e.kind = InputEvent::Kind::Stick;
    e.side = side;
    e.stick = value;
    addEvent(std::move(e), 16);
}

void RunTape::pressCaptured(int scancode, std::string_view padButton) {
    if (!recordingInput()) return;
    InputEvent e;
    e.kind = InputEvent::Kind::Capture;
    e.scancode = scancode;
    e.path = padButton;
    addEvent(std::move(e), 16);
}

void RunTape::addEvent(InputEvent e, std::size_t bytes) {
    // frames_ just grows during a run, which keeps the events in the rising order that the
    // playback's single pass relies on. recording_ must be set, as the callers have checked.
    e.frame = frames_;
    bytes_ += bytes;
    recording_->events.push_back(std::move(e));
}

void RunTape::play(const RunRecording* run) {
    if (run) finishRun();  // the run being recorded ends where the playback begins
    // The pointer is kept, not a copy, so the run must live until play(nullptr) or another run
    // replaces it.
    playing_ = run;
    nextInput_ = 0;
    playedEnded_ = false;
    departure_ = -1;
    frames_ = steps_ = 0;
    ring_.clear();
    bodies_.clear();
    *tracker_ = {};
    inRun_ = false;
}

void RunTape::finishPlayback() {
    // The first call wins: if the run moved on to another scene in its last frame, the state taken
    // there stands and the player's own call after that frame changes nothing.
    if (!playing_ || playedEnded_) return;
    playedEnd_ = endState();
    playedEnded_ = true;
}

}  // namespace platform::replay
