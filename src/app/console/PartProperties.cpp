/*
 * Answers the console's questions about the components on an object, such as its text, colour,
 * sound or camera. Each property is a function that takes a PropertyTarget, finds the component it
 * needs and returns the value as a string. When the component is not there it throws a
 * ConsoleError that gives the object's path and what it lacks. The functions only read, and hold
 * no state between calls.
 */
#include "app/console/PartProperties.h"

#include <optional>

#include "app/console/ConsoleError.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/ConsoleRegistry.h"
#include "platform/anim/Animation.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiVisibility.h"

namespace app {
namespace {

using T = const PropertyTarget&;

// The part a property reads; throws naming what the object lacks.
template <class Part>
Part& need(T t, const char* part) {
    // The template argument does the lookup and the part string only fills the message, so a
    // caller has to keep the two in step.
    if (Part* p = t.part<Part>()) return *p;
    throw ConsoleError("'" + t.object().path() + "' has no " + part);
}

std::string text(T t) {
    // The order decides for an object with several of these: the input field wins, then the flat
    // text, then the 3D text.
    if (auto* f = t.part<platform::InputField>()) return f->text();
    if (auto* x = t.part<platform::Text>()) return x->text();
    if (auto* x = t.part<platform::Text3D>()) return x->text();
    throw ConsoleError("'" + t.object().path() + "' has no text, input field or 3D text");
}

// Gives the colour when h is a Part, and nothing otherwise. A null h also gives nothing, because
// dynamic_cast of null is null. Each instantiation has the same signature, which lets color put
// them in one list.
template <class Part>
std::optional<glm::vec4> colorOf(platform::Handled* h) {
    if (auto* p = dynamic_cast<Part*>(h)) return p->color();
    return std::nullopt;
}

// A followed reference reads its own colour first; an object reads its image, then its material,
// then its light.
std::string color(T t) {
    // A renderer's colour is that of its material, so it cannot go in the list below. One without
    // a material falls through to the later attempts.
    if (auto* r = dynamic_cast<platform::MeshRenderer*>(t.focus); r && r->material())
        return ConsoleFormat::color(r->material()->color());
    // With no followed reference the focus is null, each reader returns nothing and the loop ends
    // without a result.
    for (auto read : {colorOf<platform::Material>, colorOf<platform::Image>, colorOf<platform::Light>,
                      colorOf<platform::Text>, colorOf<platform::Text3D>})
        if (const auto c = read(t.focus)) return ConsoleFormat::color(*c);
    // From here the object's parts are searched. Text and 3D text are not among them, so their
    // colours are read only when a reference leads straight to them.
    if (auto* i = t.part<platform::Image>()) return ConsoleFormat::color(i->color());
    if (auto* r = t.part<platform::MeshRenderer>(); r && r->material())
        return ConsoleFormat::color(r->material()->color());
    if (auto* l = t.part<platform::Light>()) return ConsoleFormat::color(l->color());
    throw ConsoleError("'" + t.object().path() + "' has no image, material or light");
}

}  // namespace

void registerPartProperties(ConsoleRegistry& r) {
    r.addProperty("text", text);
    r.addProperty("color", color);
    r.addProperty("drawn", [](T t) {
        const platform::SceneObject& o = t.object();
        const auto* rect = o.get<platform::RectTransform>();
        // A rectangle outside any canvas is refused like a missing one, so "false" is only ever
        // the answer for a real UI element.
        if (!rect || !rect->canvas())
            throw ConsoleError("'" + o.path() + "' is no UI element (it has no rectangle on a canvas)");
        return ConsoleFormat::boolean(platform::UiVisibility::drawn(o));
    });
    r.addProperty("clickable",
                  [](T t) { return ConsoleFormat::boolean(need<platform::Button>(t, "button").clickable()); });
    r.addProperty("value", [](T t) { return ConsoleFormat::number(need<platform::Slider>(t, "slider").value()); });
    r.addProperty("volume",
                  [](T t) { return ConsoleFormat::number(need<platform::SoundSource>(t, "sound source").volume()); });
    r.addProperty("pitch",
                  [](T t) { return ConsoleFormat::number(need<platform::SoundSource>(t, "sound source").pitch()); });
    r.addProperty("playing", [](T t) {
        return ConsoleFormat::boolean(need<platform::SoundSource>(t, "sound source").isPlaying());
    });
    r.addProperty("far", [](T t) { return ConsoleFormat::number(need<platform::Camera>(t, "camera").farClip()); });
    r.addProperty("cameraEnabled",
                  [](T t) { return ConsoleFormat::boolean(need<platform::Camera>(t, "camera").enabled()); });
    r.addProperty("clip", [](T t) {
        const std::string_view playing = need<platform::Animation>(t, "animation").playingClip();
        // The clip name is a view, so it is copied into a string of its own before it is returned.
        return playing.empty() ? std::string("none") : std::string(playing);
    });
}

}  // namespace app
