/*
 * Reacts to contacts carrying the building tag by showing the crash menu and cutting the car's
 * controls; any other contact returns before that.
 */
#include "core/ArabaCrash.h"

#include "core/SceneNames.h"
#include "platform/reflect/Reflection.h"

namespace core {

void ArabaCrash::reflect(platform::Reflection& r) {
    r.field("failMenu", failMenu);
    r.field("car", car);
}

void ArabaCrash::collisionEnter(const platform::Contact& contact) {
    if (contact.tag() != names::kTagBina) return;
    if (failMenu) failMenu->setActive(true);
    if (car) car->setControl(false);
}

}  // namespace core
