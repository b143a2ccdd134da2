/*
 * Finds a script's fields and operations by exact name; of() fills a fresh table by calling the
 * script's reflect().
 */
#include "platform/reflect/Reflection.h"

#include "platform/scene/Script.h"

namespace platform {

// The pointer lasts only until another field is added or the table is destroyed.
const Reflection::Field* Reflection::findField(std::string_view name) const {
    for (const Field& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const Reflection::Operation* Reflection::findOperation(std::string_view name) const {
    for (const Operation& o : operations_)
        if (o.name == name) return &o;
    return nullptr;
}

Reflection Reflection::of(Script& s) {
    Reflection r;
    s.reflect(r);
    return r;
}

}  // namespace platform
