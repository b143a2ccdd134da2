#include "scenes/GarageCharacterSection.h"

#include <string>

#include "garage/CharacterStandWalk.h"
#include "garage/ZarvoColor.h"
#include "platform/character/WalkCycle.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GarageScene.h"
#include "scenes/GarageShopContext.h"
#include "scenes/SceneParts.h"
#include "scenes/UiParts.h"
#include "scenes/WalkerModels.h"
#include "vehicle/CharacterSelect.h"

namespace scenes {
namespace {

using platform::SceneObject;

// In view of the overview, where the character tab takes the camera: on the plinth by the nose,
// facing the camera. While a shop's close-up is open the officer walks aside, down to the floor
// at the near right where no close-up looks (the back-window view sees him far beyond the car).
constexpr glm::vec3 kStand{3.6f, kGaragePlinthHeight, 3.55f};
constexpr float kStandHeading = 22;
constexpr glm::vec3 kAside{7, 0, 6};
constexpr glm::vec4 kArrowColor{0.92f, 0.94f, 1, 0.9f};

// A captionless button whose image is replaced by the arrow sprite.
SceneObject& arrow(SceneObject& panel, std::string name, const char* sprite, glm::vec2 at) {
    SceneObject& o = ui::button(panel, std::move(name), "", at, {220, 220}, kArrowColor).object;
    o.get<platform::Image>()->sprite = sprite;
    return o;
}

}  // namespace

void buildCharacterSection(const GarageShopContext& c) {
    SceneObject& panel = *c.sections[static_cast<std::size_t>(GarageSection::Character)].panel;
    auto& browser = panel.add<vehicle::CharacterSelect>();
    SceneObject& stand = c.scene.create("CharacterStand");
    stand.transform().setPosition(kStand);
    stand.transform().setEulerAngles({0, kStandHeading, 0});
    auto& walk = stand.add<garage::CharacterStandWalk>();
    walk.view = *c.sections[static_cast<std::size_t>(GarageSection::Paint)].panel->get<garage::ZarvoColor>();
    walk.shown = kStand;
    walk.shownHeading = kStandHeading;
    walk.aside = kAside;
    for (int n = 0; n < kWalkerCount; ++n) {
        const WalkerModelParts model = buildWalkerModel(stand, n);
        model.model.add<platform::WalkCycle>().clips = model.clips;
        model.model.setActive(n == 0);
        browser.karakter[static_cast<std::size_t>(n)] = model.model;
    }

    ui::panel(panel, "Back", {0, -300}, {800, 560});
    ui::label(panel, "Title", "CHARACTER", {0, -500}, {800, 120}, 90).bold = true;
    ui::label(panel, "Hint", "Walks when you step out of the car", {0, -390}, {800, 80}, 44);
    ui::onClick(arrow(panel, "LeftArrow", "arrowLeft", {-280, -220}), browser, "GoLeft");
    ui::onClick(arrow(panel, "RightArrow", "arrowRight", {280, -220}), browser, "GoRight");
    for (int n = 0; n < kWalkerCount; ++n) {
        platform::Image& dot =
            ui::panel(panel, "Dot" + std::to_string(n + 1), {-165 + 110 * static_cast<float>(n), -70}, {70, 70},
                      vehicle::CharacterSelect::kDotGrey);
        dot.sprite = "circle";
        dot.raycastTarget = false;
        browser.gosterge[static_cast<std::size_t>(n)] = dot;
    }
}

}  // namespace scenes
