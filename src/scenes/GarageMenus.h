#pragma once
#include <array>

#include "platform/scene/Handle.h"
#include "scenes/GarageShopContext.h"

namespace core {
class Garage;
}
namespace frontend {
class Language;
}
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// What the garage menus made, for the garage builder to hand on to the shops.
struct GarageMenuParts {
    platform::SceneObject& canvas;
    platform::SceneObject& mainMenu;
    platform::SceneObject& garageMenu;
    platform::SceneObject& garageButton;
    platform::SceneObject& backButton;
    platform::Ref<platform::Text> coinText;
    std::array<GarageSectionSlot, kGarageSectionCount> sections;
};

// The garage's user interface: main menu, mode selection, level-list panels, Turkish notice,
// garage menu with its section tabs and the section panels they slide into view, coin balance,
// the two transitions and the loading overlay.
// Wires the menu's fields of `garage` and the texts and language groups of `language` that it
// builds; the shop panels' texts come from the shops.
GarageMenuParts buildGarageMenus(platform::Scene& scene, core::Garage& garage, frontend::Language& language);

}  // namespace scenes
