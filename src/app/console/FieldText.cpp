/*
 * Converts reflected script fields to console text and back. The field's kind decides how its
 * untyped value pointer is cast, so kind and stored type must agree. Reading goes through
 * ConsoleFormat; writing takes its words from ConsoleArgs, which reports wrong counts and bad
 * numbers by throwing. References are resolved through the context to an object and then narrowed
 * to something the field accepts.
 */
#include "app/console/FieldText.h"

#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleFormat.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace app {
namespace {

using Kind = platform::Reflection::Kind;

// The count is exact: with first = 3 and N = 3 the line needs six arguments. The components are
// parsed into a local, so a bad third number throws before the caller assigns and the field keeps
// its old value.
template <int N>
glm::vec<N, float> components(const ConsoleArgs& args, std::size_t first) {
    args.requireCount(first + N);
    glm::vec<N, float> v;
    for (int i = 0; i < N; ++i) v[i] = args.number(first + i);
    return v;
}

// The object itself when the field takes objects, else its first component of a fitting type,
// else its renderer's material.
platform::Handled* referenceTarget(const platform::Reflection::Field& field, platform::SceneObject& object) {
    // The order settles what a PATH means when several things would fit: the object comes before
    // its components, and they come before the material.
    if (field.accepts(&object)) return &object;
    for (const auto& c : object.components())
        if (field.accepts(c.get())) return c.get();
    if (const auto* renderer = object.get<platform::MeshRenderer>())
        if (platform::Material* m = renderer->material(); m && field.accepts(m)) return m;
    throw ConsoleError("'" + object.path() + "' has nothing that " + field.name + " can refer to");
}

}  // namespace

// A null target fails both casts and gives null, as a material does. read relies on this to go on
// to the material name or "none".
platform::SceneObject* FieldText::owner(platform::Handled* target) {
    if (auto* o = dynamic_cast<platform::SceneObject*>(target)) return o;
    if (auto* c = dynamic_cast<platform::Component*>(target)) return &c->object();
    return nullptr;
}

std::string FieldText::read(const platform::Reflection::Field& f) {
    switch (f.kind) {
        case Kind::Int: return std::to_string(*static_cast<int*>(f.value));
        case Kind::Float: return ConsoleFormat::number(*static_cast<float*>(f.value));
        case Kind::Bool: return ConsoleFormat::boolean(*static_cast<bool*>(f.value));
        case Kind::Text: return *static_cast<std::string*>(f.value);
        case Kind::Vec3: return ConsoleFormat::vector(*static_cast<glm::vec3*>(f.value));
        case Kind::Color: return ConsoleFormat::color(*static_cast<glm::vec4*>(f.value));
        case Kind::Ref: {
            platform::Handled* target = static_cast<platform::RefBase*>(f.value)->handled();
            if (const platform::SceneObject* o = owner(target)) return o->path();
            if (const auto* m = dynamic_cast<const platform::Material*>(target)) return m->name();
            return "none";
        }
    }
    // Reached only by a kind that has no case above.
    return {};
}

void FieldText::write(const platform::Reflection::Field& f, const ConsoleArgs& args, std::size_t first,
                      const ConsoleContext& context) {
    // Text is handled before any count check because it may hold any number of words, or none at
    // all, which stores the empty text. The blanks inside it are kept.
    if (f.kind == Kind::Text) {
        *static_cast<std::string*>(f.value) = args.rest(first);
        return;
    }
    if (f.kind == Kind::Vec3) {
        *static_cast<glm::vec3*>(f.value) = components<3>(args, first);
        return;
    }
    if (f.kind == Kind::Color) {
        *static_cast<glm::vec4*>(f.value) = components<4>(args, first);
        return;
    }
    // The kinds left take exactly one word, so extra words are an error instead of being ignored.
    args.requireCount(first + 1);
    switch (f.kind) {
        case Kind::Int: *static_cast<int*>(f.value) = args.integer(first); break;
        case Kind::Float: *static_cast<float*>(f.value) = args.number(first); break;
        case Kind::Bool:
            // Only these two exact spellings pass; "True" or "1" throws and leaves the field
            // unchanged.
            if (args[first] != "true" && args[first] != "false")
                throw ConsoleError(f.name + " is a boolean: true or false, not '" + std::string(args[first]) + "'");
            *static_cast<bool*>(f.value) = args[first] == "true";
            break;
        case Kind::Ref: {
            auto* ref = static_cast<platform::RefBase*>(f.value);
            // "none" is tested before any path lookup and clears the reference. Otherwise both the
            // lookup and the type match can throw, and they run before rebind, so a failed write
            // keeps the old target.
            if (args[first] == "none") ref->reset();
            else ref->rebind(referenceTarget(f, context.object(args[first])));
            break;
        }
        // Text, Vec3 and Color have already returned above.
        default: break;
    }
}

}  // namespace app
