/*
 * Calls script operations, sets values on objects and reads properties back, all by name. A word
 * like "Script.member" is split, the script is found on the object, and its reflection table gives
 * the operation or field. Reading is recursive: each "ref" follows a reference field and carries
 * on with the remaining words at whatever it points to, until a plain property, "enabled" or
 * "field" ends the chain. Errors are thrown as ConsoleError and name the part that could not be
 * found.
 */
#include "app/console/ScriptCommands.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/ConsoleRegistry.h"
#include "app/console/FieldText.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace app {
namespace {

using Args = const ConsoleArgs&;

// "Script.member" split at its dot.
struct Member {
    // Both are views into the word they were split from, so they must not outlive the command's
    // arguments.
    std::string_view script, member;
};

// Splits at the first dot, so "Car.speed" gives "Car" and "speed", while "Car", ".speed" and
// "Car." are refused because one side would be empty.
Member member(std::string_view word) {
    const std::size_t dot = word.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == word.size())
        throw ConsoleError("'" + std::string(word) + "' is not Script.name");
    return {word.substr(0, dot), word.substr(dot + 1)};
}

// A script's reflection table with the field it names; throws naming what is missing.
struct ScriptField {
    platform::Reflection table;
    // Obtained from the table above, so the two are returned together and a caller keeps the whole
    // struct for as long as it uses the field.
    const platform::Reflection::Field* field;
};

ScriptField scriptField(const platform::SceneObject& object, std::string_view word) {
    const Member m = member(word);
    ScriptField found{platform::Reflection::of(ConsoleContext::script(object, m.script)), nullptr};
    found.field = found.table.findField(m.member);
    if (!found.field) throw ConsoleError(std::string(m.script) + " has no field '" + std::string(m.member) + "'");
    return found;
}

void call(ConsoleContext& c, Args a) {
    a.requireCount(2);
    platform::SceneObject& object = c.object(a[0]);
    const Member m = member(a[1]);
    const platform::Reflection table = platform::Reflection::of(ConsoleContext::script(object, m.script));
    const platform::Reflection::Operation* op = table.findOperation(m.member);
    if (!op) throw ConsoleError(std::string(m.script) + " has no operation '" + std::string(m.member) + "'");
    op->call();
}

// A switch value: 0 or 1 (true and false also read).
bool onOff(Args a, std::size_t i) {
    if (a[i] == "1" || a[i] == "true") return true;
    if (a[i] == "0" || a[i] == "false") return false;
    throw ConsoleError("'" + std::string(a[i]) + "' is not 0 or 1");
}

// set PATH active 0|1 | tag TAG | enabled Script 0|1 | velocity X Y Z | Script.field VALUE
void set(ConsoleContext& c, Args a) {
    // Only the least count is checked here, as each form below takes a different number of words
    // and checks its own.
    if (a.size() < 2) a.usageError();
    platform::SceneObject& object = c.object(a[0]);
    const std::string_view what = a[1];
    if (what == "active") {
        a.requireCount(3);
        object.setActive(onOff(a, 2));
    } else if (what == "tag") {
        a.requireCount(3);
        object.setTag(std::string(a[2]));
    } else if (what == "enabled") {
        a.requireCount(4);
        ConsoleContext::script(object, a[2]).setEnabled(onOff(a, 3));
    } else if (what == "velocity") {
        a.requireCount(5);
        auto* body = object.get<platform::RigidBody>();
        if (!body) throw ConsoleError("'" + object.path() + "' has no rigid body");
        if (body->isKinematic()) throw ConsoleError("'" + object.path() + "' is kinematic: its script moves it");
        const glm::vec3 velocity(a.number(2), a.number(3), a.number(4));
        // Past this, a step of 0.02 s carries a body more than 20 m, through the ground and into
        // positions that are not numbers.
        constexpr float kMaxSpeed = 1000;  // m/s, 3600 km/h: far beyond any car of the game
        // The finite tests are needed beside the length test: a length that is not a number
        // compares false with the limit and would pass. The limit is on the whole vector, so 600
        // 800 0 is accepted at exactly 1000, while 800 800 0 is refused at about 1131.
        if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z) ||
            glm::length(velocity) > kMaxSpeed)
            throw ConsoleError("velocity wants X Y Z in m/s, finite and at most " + ConsoleFormat::number(kMaxSpeed) +
                               " m/s in all, not " + ConsoleFormat::vector(velocity));
        body->setVelocity(velocity);
    } else {
        // Any other word has to be a Script.field, so a misspelt keyword without a dot ends in the
        // "is not Script.name" error.
        const ScriptField f = scriptField(object, what);
        FieldText::write(*f.field, a, 2, c);
    }
}

// Reads the property at args[i] (and its words) of the target; `ref` recurses into what the
// reference points at.
std::string read(const ConsoleRegistry& registry, const PropertyTarget& target, Args a, std::size_t i) {
    // Counts below are relative to i, which grows by two with each followed reference. In "get P
    // ref Car.lamp color" the call starts at 1 and recurses at 3, where color requires exactly 4
    // words.
    const std::string_view name = a[i];
    if (name == "enabled") {
        a.requireCount(i + 2);
        return ConsoleFormat::boolean(ConsoleContext::script(target.object(), a[i + 1]).enabled());
    }
    if (name == "field") {
        a.requireCount(i + 2);
        // The temporary ScriptField lives until the end of this full expression, so its table is
        // still there while the field is read.
        return FieldText::read(*scriptField(target.object(), a[i + 1]).field);
    }
    if (name == "ref") {
        // This is a minimum, not an exact count, because the property after the reference may have
        // words of its own or be another "ref".
        if (a.size() < i + 3) a.usageError();
        const ScriptField f = scriptField(target.object(), a[i + 1]);
        // The cast below is unchecked, so the field's kind must be known to be a reference before
        // its value is treated as one.
        if (f.field->kind != platform::Reflection::Kind::Ref)
            throw ConsoleError(std::string(a[i + 1]) + " is not a reference");
        platform::Handled* pointee = static_cast<platform::RefBase*>(f.field->value)->handled();
        if (!pointee) throw ConsoleError(std::string(a[i + 1]) + " of '" + target.object().path() + "' is none");
        platform::SceneObject* owner = FieldText::owner(pointee);
        // A reference to an object continues with that object alone. A reference to one of its
        // components also passes the component as the focus, so that color can read that very
        // component first.
        const bool isObject = owner == pointee;
        return read(registry, {owner, isObject ? nullptr : pointee}, a, i + 2);
    }
    // Registered names are looked up last, so a property registered as "enabled", "field" or "ref"
    // would never be reached.
    const ConsoleRegistry::Property* property = registry.property(name);
    if (!property) throw ConsoleError("unknown property '" + std::string(name) + "'");
    a.requireCount(i + 1);
    return (*property)(target);
}

}  // namespace

void registerScriptCommands(ConsoleRegistry& r) {
    r.addCommand("call", "call PATH Script.Operation", call);
    r.addCommand("set",
                 "set PATH Script.field VALUE | set PATH active 0|1 | set PATH tag TAG | "
                 "set PATH enabled Script 0|1 | set PATH velocity X Y Z",
                 set);
    r.addCommand("get", "get PATH PROPERTY | get PATH ref Script.field PROPERTY", [](ConsoleContext& c, Args a) {
        if (a.size() < 2) a.usageError();
        // Reading starts at the word after the path, with the object itself as the target and no
        // followed reference.
        c.print(read(c.registry(), {&c.object(a[0]), nullptr}, a, 1));
    });
}

}  // namespace app
