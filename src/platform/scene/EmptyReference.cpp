#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Script.h"
#include "platform/system/Log.h"

// What an empty reference's dereference reports, and the stand-ins the shipped build hands out.
// Game thread only, as the handles are.

namespace platform {
namespace {

std::string readableName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 ? name.get() : type.name();
}

// "Garage.coinText": the script class and reflected field that hold `ref`. Empty when no live
// script declares it (a platform component's reference, or a local one).
std::string holderOf(const RefBase& ref) {
    for (Handled* h : Handled::everyLive()) {
        auto* script = dynamic_cast<Script*>(h);
        if (!script) continue;
        const Reflection table = Reflection::of(*script);
        for (const Reflection::Field& f : table.fields())
            if (f.kind == Reflection::Kind::Ref && f.value == &ref)
                return std::string(script->className()) + "." + f.name;
    }
    return {};
}

// The scene of the stand-ins. It never goes live, so nothing on it takes part in a frame, and it
// lives to the end of the process, as a handle to a stand-in may.
Scene& standInScene() {
    static Scene& scene = *new Scene("EmptyReferenceStandIns", -1);
    return scene;
}

// What has been logged, per engine: once an engine is gone a new holder may stand at an old one's
// address, so the next engine starts afresh. Dereferences outside any engine share one set.
struct Reported {
    std::unordered_set<const RefBase*> seen;
    std::unordered_set<std::string> named;
};

Reported& reported() {
    static Reported withoutAnEngine;
    return Engine::exists() ? Engine::current().classWide<Reported>() : withoutAnEngine;
}

}  // namespace

void reportEmptyReference(const RefBase& ref, const std::type_info& target, OnEmptyReference how) {
    // A frame hook may dereference the same empty field every frame: each holder is named once,
    // and a reference already seen costs no search.
    auto& [seen, named] = reported();
    if (how == OnEmptyReference::LogOnce && !seen.insert(&ref).second) return;
    const std::string holder = holderOf(ref);
    const std::string message = "empty reference " + (holder.empty() ? "held by no script field" : holder) + " (to " +
                                readableName(target) + "): the scene did not set it, or its target was destroyed";
    if (how == OnEmptyReference::LogOnce) {
        if (named.insert(holder.empty() ? readableName(target) : holder).second) Log::write(message);
        return;
    }
    Log::write(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}

SceneObject& standInObject() {
    static SceneObject& object = standInScene().create("EmptyReference");
    return object;
}

Handled& standIn(const std::type_info& type, Handled* (*make)()) {
    static std::unordered_map<std::type_index, Handled*> made;
    static std::vector<std::unique_ptr<Handled>> unattached;  // stand-ins that are no component
    Handled*& slot = made[type];
    if (slot) return *slot;
    std::unique_ptr<Handled> standIn(make());
    slot = standIn.get();
    if (auto* component = dynamic_cast<Component*>(slot)) {
        // Each on an object of its own, switched off, so it finds no other stand-in beside it.
        SceneObject& holder = standInScene().create(readableName(type));
        holder.setActive(false);
        static_cast<void>(standIn.release());  // the holder takes it over just below
        holder.attach(std::unique_ptr<Component>(component));
    } else {
        unattached.push_back(std::move(standIn));
    }
    return *slot;
}

}  // namespace platform
