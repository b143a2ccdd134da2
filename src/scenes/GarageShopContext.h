#pragma once
#include <array>
#include <map>
#include <string>

#include "frontend/LanguageTexts.h"
#include "platform/scene/Handle.h"
#include "scenes/PoliceCarModel.h"

namespace platform {
class Scene;
class SceneObject;
class Text;
}  // namespace platform

namespace scenes {

// The garage menu's sections, in the order of their tabs.
enum class GarageSection { Paint, Window, Spoilers, Wheels, Plate, Stickers, Camber, BackText, Lights, Character };
inline constexpr int kGarageSectionCount = 10;

struct GarageSectionSlot {
    platform::Ref<platform::SceneObject> tab;  // the tab button; its click already slides `panel` in
    // Empty panel for the shop to fill, and to carry the shop's scripts: active from the scene's
    // start, out of view until its tab slides it in.
    platform::Ref<platform::SceneObject> panel;
    // The panel's close button: its click already slides the panel out, and Esc presses it while
    // the panel is the one in view.
    platform::Ref<platform::SceneObject> close;
};

// What the garage scene builder hands the shops when it calls buildGarageShops: everything is
// already built, and the shops add their panels, scripts and bindings below these objects.
struct GarageShopContext {
    platform::Scene& scene;
    platform::SceneObject& canvas;           // the garage UI canvas, 2560 x 1440 reference units
    platform::SceneObject& mainMenu;         // the main menu panel (room for the daily-reward button)
    platform::SceneObject& garageMenu;       // the garage menu: tabs and BACK, hidden until GARAGE
    platform::SceneObject& garageButton;     // main menu's GARAGE (bound to Garage.GarageON)
    platform::SceneObject& backButton;       // garage menu's BACK (bound to Garage.MenuBack)
    platform::SceneObject& camera;           // the garage camera object
    const PoliceCarParts& car;               // the garage police car, built by buildPoliceCarModel
    platform::Ref<platform::Text> coinText;  // the balance display, "#,##0" (core::formatCoins)
    std::array<GarageSectionSlot, kGarageSectionCount> sections;  // indexed by GarageSection
};

// The texts of the shop panels that the garage's Language script rewrites, by name. Names the
// shops do not build stay unset.
using GarageShopTexts = std::map<frontend::GarageText, platform::Ref<platform::Text>>;

}  // namespace scenes
