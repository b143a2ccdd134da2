#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/reflect/Reflection.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace garage {

// Declares a numbered family of fields under the names the scene wires: prefix1 .. prefixN
// ("WindowLocked1" .. "WindowLocked13").
template <class T, std::size_t N>
void reflectNumbered(platform::Reflection& r, std::string_view prefix, std::array<T, N>& fields) {
    for (std::size_t i = 0; i < N; ++i) r.field(std::string(prefix) + std::to_string(i + 1), fields[i]);
}

// The rim and sticker shops name their sets "wheelsDef", "wheels", "wheels2", "wheels3" ...
template <std::size_t N>
void reflectWheelsFamily(platform::Reflection& r, std::array<platform::Ref<platform::SceneObject>, N>& sets) {
    for (std::size_t i = 0; i < N; ++i)
        r.field(i == 0   ? std::string("wheelsDef")
                : i == 1 ? std::string("wheels")
                         : "wheels" + std::to_string(i),
                sets[i]);
}

}  // namespace garage
