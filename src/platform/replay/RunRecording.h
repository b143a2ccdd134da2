#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/carkit/CarInput.h"
#include "platform/prefs/PrefsValue.h"
#include "platform/replay/PoseStream.h"
#include "platform/time/Time.h"
#include "platform/ui/PointerEvent.h"

namespace platform::replay {

// Everything a run starts from that its simulation can see: the scene it loads, the whole store,
// the random generator, the clocks, the screen and the car controls' mode.
struct StartState {
    std::string scene;
    PrefsMap prefs;                   // the store as the scene began to build
    PrefsMap prefsWrittenBeforeLive;  // what the scene left behind wrote before the new one went live
    std::uint64_t seed = 0;           // the generator's last seed...
    std::uint64_t draws = 0;          // ...and how many numbers it had given since, as the scene began to build
    std::uint64_t drawsAtLive = 0;    // the same as it went live
    Time::State time;
    int screenWidth = 0, screenHeight = 0;
    float uiScale = 1;
    int controlMode = 0;  // carkit::MobileControlMode
};

// Something the player's input did between two frames, delivered again before frame `frame`.
struct InputEvent {
    enum class Kind : std::uint8_t { Bindings, Stick, Screen, Capture };
    std::uint32_t frame = 0;  // frames of the run before it
    Kind kind = Kind::Bindings;
    // Bindings: the element whose bindings ran (its path, and which of the objects with that path
    // in scene order), for which pointer event; with the pointer's event when one was delivered.
    std::string path;
    std::uint32_t ordinal = 0;
    PointerEventType type = PointerEventType::Click;
    bool pointer = false;
    int pointerId = 0;
    glm::vec2 position{0.0f}, delta{0.0f}, pressPosition{0.0f};
    // Stick: which side of the walking joysticks the keys or a pad held, at what value.
    int side = 0;
    glm::vec2 stick{0.0f};
    // Screen: the screen's new size in pixels.
    int width = 0, height = 0;
    // Capture: the key (scancode) or pad button (its name, in `path`) a waiting KeyCapture took.
    int scancode = 0;
};

// The driven car's input from physics step `step` of the run on, until the next change. `car` is
// the driven car's path (the empty text for no car).
struct CarInputChange {
    std::uint32_t step = 0;
    std::string car;
    carkit::CarInput input;
};

// How a run ended, to check a replay against.
struct EndState {
    std::uint32_t frames = 0;
    std::uint32_t steps = 0;
    double gameSeconds = 0;  // game time from the run's start
    bool hasCar = false;
    glm::vec3 carPosition{0.0f};
    glm::quat carRotation{1.0f, 0.0f, 0.0f, 0.0f};
    PrefsMap changedPrefs;  // the keys whose values differ from the start, with their final values

    bool operator==(const EndState&) const = default;
};

// One recorded run: its start, its inputs in the engine's own frames and steps, its poses and its
// end. Replaying it means restoring the start, loading its scene and, frame by frame, delivering
// the events, running a frame of the recorded length and setting the car's recorded input at
// every physics step.
struct RunRecording {
    StartState start;
    std::vector<float> frameSeconds;     // the unscaled length of every frame, in order
    std::vector<InputEvent> events;      // by rising frame
    std::vector<CarInputChange> inputs;  // by rising step
    std::string stepChecks;              // one byte per physics step: a hash of the car's exact pose after it
    PoseStream poses;
    EndState end;
    bool ended = false;  // false while recording, or for a run cut off before its end was taken
};

// The byte stepChecks holds for a pose.
std::uint8_t stepCheck(glm::vec3 position, glm::quat rotation);

}  // namespace platform::replay
