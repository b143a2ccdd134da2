#include "scenes/OptionsPanel.h"

#include "core/OptionKeys.h"
#include "frontend/DisplayModeToggle.h"
#include "frontend/Language.h"
#include "frontend/OptionsPlaces.h"
#include "frontend/VolumeStepper.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ControlsPanel.h"
#include "scenes/ReducedFlashingButton.h"
#include "scenes/UiParts.h"

namespace scenes {

using glm::vec2;
using platform::SceneObject;

namespace {

constexpr vec2 kBoxSize{1800, 1160};
constexpr vec2 kRowSize{900, 110};
constexpr vec2 kStepSize{150, 110};

struct VolumeRow {
    std::string_view name;
    std::string_view key;
    std::string_view english, turkish;
    float y;
};
constexpr VolumeRow kVolumeRows[] = {
    {"MusicVolume", core::options::kMusicVolume, "Music volume", "Müzik sesi", -90},
    {"EffectsVolume", core::options::kEffectsVolume, "Effects volume", "Efekt sesi", 35},
};

// A caption between a - and a + button that move the volume a step.
void volumeRow(SceneObject& box, const VolumeRow& row) {
    SceneObject& o = ui::element(box, std::string(row.name), {0, row.y}, {kRowSize.x + 2 * kStepSize.x + 60, kRowSize.y});
    auto& stepper = o.add<frontend::VolumeStepper>();
    stepper.key = std::string(row.key);
    stepper.english = std::string(row.english);
    stepper.turkish = std::string(row.turkish);
    stepper.caption = ui::label(o, "Caption", row.english, {0, 0}, kRowSize, kRowSize.y * 0.42f);
    const float side = kRowSize.x / 2 + 30 + kStepSize.x / 2;
    ui::onClick(ui::button(o, "QuieterButton", "-", {-side, 0}, kStepSize).object, stepper, "Quieter");
    ui::onClick(ui::button(o, "LouderButton", "+", {side, 0}, kStepSize).object, stepper, "Louder");
}

}  // namespace

SceneObject& buildOptionsPanel(SceneObject& canvas, SceneObject& returnTo, frontend::Language* language) {
    SceneObject& panel = ui::fill(canvas, "OptionsPanel");
    panel.add<platform::Image>().setColor({0, 0, 0, 0.7f});
    SceneObject& box = ui::panel(panel, "Box", {0, 0}, kBoxSize).object();
    ui::label(box, "Title", "OPTIONS", {0, -kBoxSize.y / 2 + 100}, {kBoxSize.x, 140}, 110).bold = true;

    buildReducedFlashingButton(box, {0, -340}, kRowSize);
    for (const VolumeRow& row : kVolumeRows) volumeRow(box, row);
    ui::ButtonParts display = ui::button(box, "DisplayButton", "Display: GAME'S CHOICE", {0, 160}, kRowSize);
    display.caption.fontSize = kRowSize.y * 0.38f;
    auto& displayToggle = display.object.add<frontend::DisplayModeToggle>();
    displayToggle.caption = display.caption;
    ui::onClick(display.object, displayToggle, "Toggle");
    buildControlsButton(box, canvas, panel, {660, 160}, {360, kRowSize.y});
    if (language) {
        ui::ButtonParts lang = ui::button(box, "LanguageButton", "LANGUAGE: ENGLISH", {0, -215}, kRowSize);
        lang.caption.fontSize = kRowSize.y * 0.38f;
        ui::onClick(lang.object, *language, "languageChange");
    } else {
        ui::label(box, "LanguageNote", "Language: chosen in the garage, applies on the next load", {0, -215},
                  {kBoxSize.x - 100, kRowSize.y}, 48);
    }

    // Paths can be long: a smaller type, the box's full width.
    auto& places = box.add<frontend::OptionsPlaces>();
    places.saves = ui::label(box, "SavesPlace", "Saves:", {0, 270}, {kBoxSize.x - 100, 70}, 40);
    places.log = ui::label(box, "LogPlace", "Log:", {0, 340}, {kBoxSize.x - 100, 70}, 40);

    const ui::ButtonParts backParts = ui::button(box, "BackButton", "BACK", {0, kBoxSize.y / 2 - 120});
    ui::icon(backParts, "iconBack");
    ui::onBack(backParts.object);
    ui::onClickShow(backParts.object, panel, false);
    ui::onClickShow(backParts.object, returnTo, true);
    panel.setActive(false);
    return panel;
}

SceneObject& buildOptionsButton(SceneObject& menu, SceneObject& menuPanel, SceneObject& options, vec2 at, vec2 size) {
    ui::ButtonParts b = ui::button(menu, "OptionsButton", "OPTIONS", at, size);
    ui::onClickShow(b.object, options, true);
    ui::onClickShow(b.object, menuPanel, false);
    return b.object;
}

}  // namespace scenes
