/*
 * Registers the properties that read the object itself, each a small function from a target to
 * printed text. They go through PropertyTarget::object(), so a reference to a component reads the
 * object that owns it, while a material ends in a ConsoleError.
 */
#include "app/console/ObjectProperties.h"

#include "app/console/ConsoleFormat.h"
#include "app/console/ConsoleRegistry.h"
#include "platform/scene/SceneObject.h"

namespace app {

void registerObjectProperties(ConsoleRegistry& r) {
    using T = const PropertyTarget&;
    r.addProperty("active", [](T t) { return ConsoleFormat::boolean(t.object().activeInHierarchy()); });
    r.addProperty("ownActive", [](T t) { return ConsoleFormat::boolean(t.object().activeSelf()); });
    r.addProperty("name", [](T t) { return t.object().name(); });
    r.addProperty("tag", [](T t) { return t.object().tag(); });
    r.addProperty("position", [](T t) { return ConsoleFormat::vector(t.object().transform().position()); });
    r.addProperty("localPosition", [](T t) { return ConsoleFormat::vector(t.object().transform().localPosition()); });
    // Uses angles() instead of vector(), so a heading of 359.9999 prints as 0 and not as "360".
    r.addProperty("euler", [](T t) { return ConsoleFormat::angles(t.object().transform().eulerAngles()); });
    r.addProperty("localEuler", [](T t) { return ConsoleFormat::angles(t.object().transform().localEulerAngles()); });
    r.addProperty("rotation", [](T t) { return ConsoleFormat::rotation(t.object().transform().rotation()); });
}

}  // namespace app
