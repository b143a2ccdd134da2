#include "police/Tutuklanma.h"

#include "core/SceneNames.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Contact.h"
#include "platform/scene/Scene.h"

namespace police {

namespace names = core::names;

void Tutuklanma::reflect(platform::Reflection& r) {
    r.field("KenaraCek", KenaraCek);
    r.field("botAraba", botAraba);
}

// Looked up again on every step the car stays: a car switched off meanwhile is not found.
void Tutuklanma::triggerStay(const platform::Contact& contact) {
    const std::string path = names::trafficCarPath(contact.name());
    if (path.empty()) return;
    botAraba = scene().find(path);
    if (KenaraCek) KenaraCek->setActive(true);
}

// Only a traffic car's own collider ends the range; any other leaving collider, even one that
// belongs to the car in range, changes nothing.
void Tutuklanma::triggerExit(const platform::Contact& contact) {
    if (contact.tag() != names::kTagTutuklananCar) return;
    botAraba = nullptr;
    if (KenaraCek) KenaraCek->setActive(false);
}

}  // namespace police
