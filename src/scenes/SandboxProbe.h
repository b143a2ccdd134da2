#pragma once
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace platform {
class Light;
class Material;
}  // namespace platform

namespace scenes {

// The Sandbox's test instrument: a field of every kind for `set` and `get`, and operations that
// reach the engine's global state (time scale, listener volume, links, the log) and a timed
// sequence, so console scripts can see each of them change.
class SandboxProbe final : public platform::Script {
public:
    std::string_view className() const override { return "SandboxProbe"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> lamp;  // switched by LampOn, LampOff and Blink
    platform::Ref<platform::Material> paint;    // a material, for references that are no object
    platform::Ref<platform::Light> glow;        // a component on an object that shows another colour
    int presses = 0;                            // counted by Count, the Sandbox buttons' operation
    float gain = 1;
    bool armed = false;
    std::string label = "probe";  // the line Note writes to the log
    glm::vec3 offset{0.0f};
    glm::vec4 tint{1, 1, 1, 1};

    void Count();
    void LampOn();
    void LampOff();
    void Blink();     // the lamp on after 1 s of game time, off after 2 s, and so on
    void Pause();     // time scale 0
    void Resume();    // time scale 1
    void Quieten();   // listener volume 0.25
    void OpenSite();  // an https link, recorded when headless
    void OpenFile();  // a file link, which the engine refuses
    void Note();      // writes `label` to the debug log

protected:
    void frame() override;

private:
    platform::Sequence blink();
    float elapsed = 0;  // game seconds summed over frames, so a paused game shows it stopped
};

}  // namespace scenes
