/*
 * Assembles one fixed scene in a single pass, giving the console named objects with transforms,
 * tags, lights, a material, a sound and clickable controls to work on. Later steps use what
 * earlier ones made: the follower needs the leader, the probe takes references to the lamp, the
 * paint and the crate's light, and the interface comes last because its buttons bind to the probe.
 * The header's layout lists the same names, tags and numbers, so change both together.
 */
#include "scenes/SandboxScene.h"

#include "core/SceneNames.h"
#include "diagnostics/FpsBelirt.h"
#include "diagnostics/RotationFollower.h"
#include "diagnostics/fpsShow.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Materials.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/SandboxProbe.h"

namespace scenes {
namespace {

using platform::PointerEventType;

// A UI element centred on the canvas, offset by `at` canvas units.
platform::SceneObject& element(platform::SceneObject& parent, std::string name, glm::vec2 at, glm::vec2 size) {
    platform::SceneObject& o = parent.addChild(std::move(name));
    auto& rect = o.add<platform::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return o;
}

// The click is bound to the probe by the operation's name as text, so the compiler won't notice if
// a method of SandboxProbe is renamed; the strings passed by buildUi have to follow.
platform::Button& button(platform::SceneObject& canvas, std::string name, glm::vec2 at, SandboxProbe& probe,
                         std::string_view operation) {
    platform::SceneObject& o = element(canvas, std::move(name), at, {300, 120});
    o.add<platform::Image>();
    auto& b = o.add<platform::Button>();
    b.bindings().bindOperation(PointerEventType::Click, probe, operation);
    return b;
}

void buildUi(platform::Scene& scene, SandboxProbe& probe) {
    platform::SceneObject& canvas = scene.create("UI");
    // No margin: the pointer scripts measure this canvas in pixels at the reference aspect.
    canvas.add<platform::Canvas>().safeMargin = 0;
    // With the canvas 2560 units wide on 1920 pixels, a unit is 0.75 pixel: -400 units is 300
    // pixels left of the middle, 960 - 300 = 660.
    button(canvas, "CountButton", {-400, 0}, probe, "Count");
    // Bound like a working button and only then locked; the lamp starts switched off, so a click
    // that got through would light it.
    button(canvas, "LockedButton", {0, 0}, probe, "LampOn").setClickable(false);

    platform::SceneObject& volume = element(canvas, "Volume", {400, 0}, {400, 40});
    volume.add<platform::Image>();
    volume.add<platform::Slider>().setValue(0.5f);

    platform::SceneObject& plate = element(canvas, "Plate", {0, 300}, {500, 100});
    plate.add<platform::Image>();
    auto& field = plate.add<platform::InputField>();
    field.textComponent = element(plate, "Text", {0, 0}, {500, 100}).add<platform::Text>();
}

}  // namespace

void buildSandbox(platform::Scene& scene) {
    platform::SceneObject& diagnostics = scene.create("Diagnostics");
    diagnostics.add<diagnostics::FpsBelirt>();
    diagnostics.add<diagnostics::fpsShow>();

    platform::SceneObject& leader = scene.create("Leader");
    leader.setTag(std::string(core::names::kTagPlayer));
    leader.transform().setEulerAngles({10, 20, 30});

    platform::SceneObject& turner = scene.create("Turner");
    auto& follower = turner.add<diagnostics::RotationFollower>();
    follower.target = turner.addChild("Arrow");
    follower.source = leader;

    platform::SceneObject& props = scene.create("Props");
    platform::SceneObject& crate = props.addChild("Crate");
    crate.transform().setPosition({1, 2, 3});
    platform::SceneObject& lid = crate.addChild("Lid");
    // Local to the crate, which isn't rotated, so the lid ends up at 1 3 3 in the world.
    lid.transform().setLocalPosition({0, 1, 0});
    lid.setTag(std::string(core::names::kTagSpawnPoint));
    platform::SceneObject& lamp = props.addChild("Lamp");
    lamp.setTag(std::string(core::names::kTagBina));
    lamp.addChild("Bulb");
    lamp.add<platform::Light>().setColor({1, 0.5f, 0, 1});
    lamp.setActive(false);
    platform::Material& paint = scene.system<platform::Materials>().create("CratePaint");
    paint.setColor({0, 0, 1, 1});
    crate.add<platform::MeshRenderer>().setMaterial(paint);
    // A second colour on the blue crate, so reading the light through the probe can't be mistaken
    // for reading the paint.
    auto& glow = crate.add<platform::Light>();
    glow.setColor({1, 1, 0.9f, 1});

    platform::SceneObject& camera = scene.create("Camera");
    camera.setTag(platform::Camera::kMainCameraTag);
    camera.add<platform::Camera>().setFarClip(500);

    platform::SceneObject& probeObject = scene.create("Probe");
    auto& probe = probeObject.add<SandboxProbe>();
    probe.lamp = lamp;
    probe.paint = paint;
    probe.glow = glow;
    auto& hum = probeObject.add<platform::SoundSource>();
    hum.clip = "hum";
    hum.loop = true;
    hum.playOnAwake = true;
    hum.setVolume(0.8f);

    buildUi(scene, probe);
}

}  // namespace scenes
