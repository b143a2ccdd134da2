#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The three kinds of value a preferences key can hold. The order matches PrefsValue's
// alternatives, so typeOf is an index.
enum class PrefsType { Int, Float, Text };

// One stored value: a 32-bit signed integer, a 32-bit float or a text of any bytes.
using PrefsValue = std::variant<int, float, std::string>;

// Every key and its value, sorted by key (the file is written in this order).
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

inline PrefsType typeOf(const PrefsValue& value) { return static_cast<PrefsType>(value.index()); }

// "int", "float" or "text": the words the console and the file use.
inline std::string_view typeName(PrefsType type) {
    switch (type) {
        case PrefsType::Int: return "int";
        case PrefsType::Float: return "float";
        case PrefsType::Text: return "text";
    }
    return "int";
}

}  // namespace platform
