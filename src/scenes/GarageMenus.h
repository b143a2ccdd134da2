#pragma once
#include <array>

#include <glm/vec2.hpp>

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

// Where the main menu is compact, its right-hand column of buttons (pinned to the bottom right)
// moves down by this, leaving the top right to the coin balance below the advert banner's band.
inline constexpr glm::vec2 kRightColumnCompactBy{0, 60};
// Where the garage's menus are compact, the coin balance at the top right moves down by this, out
// of the banner's band (FREE COINS beside it follows).
inline constexpr glm::vec2 kCoinsCompactBy{0, 70};
// A garage section panel as built, canvas units, and its width where the menus are compact.
inline constexpr glm::vec2 kSectionPanelSize{1000, 1240};
inline constexpr float kCompactSectionPanelWidth = 800;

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
