#include "scenes/LevelListButtons.h"

#include <string>

#include "core/Garage.h"
#include "levels/CheckpointLevels.h"
#include "levels/ParkingLevels.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Reflow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"

namespace scenes {
namespace {

using platform::SceneObject;

constexpr int kColumns = 7;
constexpr int kNarrowColumns = 5;  // where seven do not fit across the screen
constexpr glm::vec2 kButtonSize{250, 250};
constexpr glm::vec2 kPitch{300, 300};
constexpr glm::vec4 kLockColor{0.02f, 0.03f, 0.06f, 0.82f};
constexpr glm::vec4 kLockMetal{0.8f, 0.8f, 0.84f, 1};
constexpr glm::vec4 kMarkColor{0.15f, 0.7f, 0.25f, 1};
constexpr glm::vec4 kMedalDigit{0.08f, 0.08f, 0.1f, 1};

int rowsOf(int columns) { return (levels::kLevelCount + columns - 1) / columns; }

// A level's place in a grid of that many columns, centred in the list's Levels element.
glm::vec2 cell(int level, int columns = kColumns) {
    const int i = level - 1;
    const float across = static_cast<float>(columns), down = static_cast<float>(rowsOf(columns));
    return {(static_cast<float>(i % columns) - (across - 1) / 2) * kPitch.x,
            (static_cast<float>(i / columns) - (down - 1) / 2) * kPitch.y};
}

// Where the screen is too narrow for seven columns, the buttons and their padlocks take five.
void reflowToNarrowGrid(SceneObject& levels, const levels::LevelList& list) {
    auto& reflow = levels.add<platform::Reflow>();
    // A row's height more than the grid, so the taller list also moves its title up clear of it.
    reflow.narrowSize = glm::vec2(kNarrowColumns, rowsOf(kNarrowColumns) + 1) * kPitch;
    reflow.page = *levels.parent()->get<platform::ScrollView>();
    for (int n = 1; n <= levels::kLevelCount; ++n) {
        const glm::vec2 by = cell(n, kNarrowColumns) - cell(n);
        reflow.moves.push_back(
            {*levels.child("Level" + std::to_string(n) + "Button")->get<platform::RectTransform>(), by});
        if (n > 1)
            reflow.moves.push_back(
                {*list.padlocks[static_cast<std::size_t>(n - 2)]->get<platform::RectTransform>(), by});
    }
}

// A shackle and a body, on a dark cover that takes the press meant for the button beneath.
SceneObject& padlock(SceneObject& levels, int level) {
    // The cover is a sibling of the button and keeps taking presses; the metal parts give theirs
    // up, so a press on them lands on the cover.
    platform::Image& cover = ui::panel(levels, "Padlock" + std::to_string(level), cell(level), kButtonSize, kLockColor);
    SceneObject& lock = cover.object();
    for (auto [name, at, size] : {std::tuple{"ShackleLeft", glm::vec2{-32, -40}, glm::vec2{16, 70}},
                                  {"ShackleRight", glm::vec2{32, -40}, glm::vec2{16, 70}},
                                  {"ShackleTop", glm::vec2{0, -72}, glm::vec2{80, 16}},
                                  {"Body", glm::vec2{0, 25}, glm::vec2{110, 90}}})
        ui::panel(lock, name, at, size, kLockMetal).raycastTarget = false;
    return lock;
}

void fillList(SceneObject& panel, levels::LevelList& list, platform::Script& script, core::Garage& garage) {
    list.loading = garage.loading;
    list.click = garage.click;
    SceneObject& levels = *panel.child("Levels");
    for (int n = 1; n <= levels::kLevelCount; ++n) {
        ui::ButtonParts b =
            ui::button(levels, "Level" + std::to_string(n) + "Button", std::to_string(n), cell(n), kButtonSize);
        b.caption.fontSize = 110;
        ui::onClick(b.object, script, "Level" + std::to_string(n) + "Play");
        platform::Image& mark = ui::panel(b.object, "Mark", {80, -80}, {70, 70}, kMarkColor);
        mark.raycastTarget = false;
        ui::label(mark.object(), "Tick", "\u2713", {0, 0}, {70, 70}, 56).bold = true;
        mark.object().setActive(false);
        list.marks[static_cast<std::size_t>(n - 1)] = mark.object();
        // The medal's rank on its colour, so it reads in either language and without the colour.
        platform::Image& medal = ui::panel(b.object, "Medal", {-80, -80}, {70, 70}, kMarkColor);
        medal.raycastTarget = false;
        platform::Text& rank = ui::label(medal.object(), "Rank", "", {0, 0}, {70, 70}, 50);
        rank.bold = true;
        rank.setColor(kMedalDigit);
        medal.object().setActive(false);
        list.medals[static_cast<std::size_t>(n - 1)] = medal;
        platform::Text& best = ui::label(b.object, "Best", "", {0, 88}, {240, 56}, 42);
        best.object().setActive(false);
        list.bestTimes[static_cast<std::size_t>(n - 1)] = best;
    }
    // After every button, so each padlock is drawn, and hit, over its button.
    for (int n = 2; n <= levels::kLevelCount; ++n) list.padlocks[static_cast<std::size_t>(n - 2)] = padlock(levels, n);
    reflowToNarrowGrid(levels, list);
}

}  // namespace

void buildLevelListButtons(core::Garage& garage) {
    auto& parking = garage.ParkingLevels->add<levels::ParkingLevels>();
    fillList(*garage.ParkingLevels, parking.list, parking, garage);
    auto& checkpoint = garage.CheckpointLevels->add<levels::CheckpointLevels>();
    fillList(*garage.CheckpointLevels, checkpoint.list, checkpoint, garage);
}

}  // namespace scenes
