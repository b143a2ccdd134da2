/*
 * Stands in for a real garage scene: one function fills a script's reference fields with parts
 * made for the test, and a probe then works the script purely by member name. Both go through
 * platform::Reflection, so a test can treat scripts of different classes alike. The wiring has to
 * run before the probe looks up objects or components, because those lookups follow the references
 * it set.
 */
#pragma once
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/audio/SoundSource.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/Materials.h"
#include "platform/render/Text3D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace garagetest {

// Gives every reference field of a shop script a fresh part of its own, named after the field,
// below `under`: an object carrying whichever of the components the field takes, or a material.
inline void wireEveryReference(platform::Script& script, platform::SceneObject& under) {
    platform::Reflection r = platform::Reflection::of(script);
    for (const auto& f : r.fields()) {
        if (f.kind != platform::Reflection::Kind::Ref) continue;
        auto* ref = static_cast<platform::RefBase*>(f.value);
        platform::Material& material = script.object().scene().system<platform::Materials>().create(f.name);
        // The material is made before the question is asked because accepts() judges an actual
        // instance, so a field that takes an object still gets a material created under its name.
        if (f.accepts(&material)) {
            ref->rebind(&material);
            continue;
        }
        platform::SceneObject& part = under.addChild(f.name);
        // One part carries all seven components, whichever the field takes. The object itself
        // stands first, so a SceneObject field gets the part, while a Text field falls through to
        // the third entry.
        platform::Handled* candidates[] = {&part,
                                           &part.add<platform::SoundSource>(),
                                           &part.add<platform::Text>(),
                                           &part.add<platform::Slider>(),
                                           &part.add<platform::InputField>(),
                                           &part.add<platform::Text3D>(),
                                           &part.add<platform::Light>(),
                                           &part.add<platform::LensFlare>()};
        for (platform::Handled* c : candidates)
            if (f.accepts(c)) {
                ref->rebind(c);
                break;
            }
    }
}

// Reads and drives a script through its reflected surface, as buttons and the console do.
class ScriptProbe {
public:
    explicit ScriptProbe(platform::Script& s) : script_(&s), surface_(platform::Reflection::of(s)) {}

    void call(std::string_view operation) const {
        const auto* op = surface_.findOperation(operation);
        // ASSERT_NE returns from call() alone: an unknown name fails the test, yet the caller's
        // next lines still run.
        ASSERT_NE(op, nullptr) << operation;
        op->call();
    }
    platform::Handled* ref(std::string_view field) const {
        const auto* f = surface_.findField(field);
        EXPECT_NE(f, nullptr) << field;
        return f ? static_cast<platform::RefBase*>(f->value)->handled() : nullptr;
    }
    platform::SceneObject& object(std::string_view field) const {
        auto* o = dynamic_cast<platform::SceneObject*>(ref(field));
        EXPECT_NE(o, nullptr) << field;
        return *o;
    }
    template <class T>
    T& component(std::string_view field) const {
        auto* c = dynamic_cast<T*>(ref(field));
        EXPECT_NE(c, nullptr) << field;
        return *c;
    }
    bool shown(std::string_view field) const { return object(field).activeSelf(); }
    // Hands out the live field, not a copy. The name must be that of an int field, since the cast
    // does not look at its kind.
    int& intField(std::string_view field) const { return *static_cast<int*>(surface_.findField(field)->value); }

private:
    platform::Script* script_;
    platform::Reflection surface_;
};

}  // namespace garagetest
