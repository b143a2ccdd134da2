/*
 * Offers its fields and operations by name, so that buttons and console scripts can drive them
 * without knowing the class. The time scale set by Pause and Resume also governs the class itself,
 * in the elapsed sum and the waits of the blink sequence.
 */
#include "scenes/SandboxProbe.h"

#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/system/Log.h"

namespace scenes {

// These strings are what callers bind to: the Sandbox's buttons use "Count" and "LampOn". Changing
// a string breaks them, while renaming a method behind it does not.
void SandboxProbe::reflect(platform::Reflection& r) {
    r.operation("Count", this, &SandboxProbe::Count);
    r.operation("LampOn", this, &SandboxProbe::LampOn);
    r.operation("LampOff", this, &SandboxProbe::LampOff);
    r.operation("Blink", this, &SandboxProbe::Blink);
    r.operation("Pause", this, &SandboxProbe::Pause);
    r.operation("Resume", this, &SandboxProbe::Resume);
    r.operation("Quieten", this, &SandboxProbe::Quieten);
    r.operation("OpenSite", this, &SandboxProbe::OpenSite);
    r.operation("OpenFile", this, &SandboxProbe::OpenFile);
    r.operation("Note", this, &SandboxProbe::Note);
    r.field("lamp", lamp);
    r.field("paint", paint);
    r.field("glow", glow);
    r.field("presses", presses);
    r.field("gain", gain);
    r.field("armed", armed);
    r.field("label", label);
    r.field("offset", offset);
    r.field("tint", tint);
    r.field("elapsed", elapsed);
}

void SandboxProbe::Count() { ++presses; }

// Does nothing while no lamp is set, which also lets the blink sequence run without one.
void SandboxProbe::LampOn() {
    if (lamp) lamp->setActive(true);
}

void SandboxProbe::LampOff() {
    if (lamp) lamp->setActive(false);
}

void SandboxProbe::Blink() { run(blink()); }

void SandboxProbe::Pause() { time().setTimeScale(0); }

// Sets a fixed 1, so a different scale in force before Pause is not restored.
void SandboxProbe::Resume() { time().setTimeScale(1); }

void SandboxProbe::Quieten() { engine().setListenerVolume(0.25f); }

void SandboxProbe::OpenSite() { engine().system().openLink("https://example.org/devriye"); }

void SandboxProbe::OpenFile() { engine().system().openLink("file:///etc/hostname"); }

void SandboxProbe::Note() { platform::Log::write(label); }

void SandboxProbe::frame() { elapsed += time().deltaTime(); }

platform::Sequence SandboxProbe::blink() {
    // The loop has no end of its own, but each wait hands control back to the engine.
    for (;;) {
        co_await wait(1);
        LampOn();
        co_await wait(1);
        LampOff();
    }
}

}  // namespace scenes
