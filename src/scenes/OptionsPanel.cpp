/*
 * Lays out the options box and its rows, then ties the setting buttons to operations that frontend
 * scripts answer to by name. Rows come in two shapes: stepperRow puts its script on the row
 * object, between a - and a + button, while toggleButton puts the script on the button itself. The
 * code here only builds objects and hands the scripts their captions, keys and texts. Positions
 * are measured from the middle of the box, with y growing downward. reflowToOneColumn reads the
 * finished children, so it has to run after the last of them is added.
 */
#include "scenes/OptionsPanel.h"

#include <iterator>

#include "core/OptionKeys.h"
#include "frontend/DisplayModeToggle.h"
#include "frontend/GhostToggle.h"
#include "frontend/Language.h"
#include "frontend/OptionsPlaces.h"
#include "frontend/PercentStepper.h"
#include "frontend/QualityToggle.h"
#include "frontend/ReducedFlashingToggle.h"
#include "frontend/WindowSizeStepper.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Reflow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/ControlsPanel.h"
#include "scenes/UiParts.h"

namespace scenes {

using glm::vec2;
using platform::SceneObject;

namespace {

constexpr vec2 kBoxSize{2200, 1200};
// Two columns of five rows; the right one ends with the controls' button.
constexpr float kColumnX = 540;
// Keep the rows evenly spaced: reflowToOneColumn takes the step between the first two, 130, as the
// step of the whole column.
constexpr float kRowY[] = {-360, -230, -100, 30, 160};
// Around a column centre of 540 a row reaches from 60 to 1020, which leaves 120 between the
// columns and 80 to the box's edge at 1100.
constexpr vec2 kRowSize{960, 110};
constexpr vec2 kStepSize{110, 110};
constexpr float kCaptionSize = kRowSize.y * 0.33f;  // as the KEYS button

// The names of a row's - and + buttons, and the operations of its script they run.
struct StepButtons {
    std::string_view less, lessOperation, more, moreOperation;
};
constexpr StepButtons kVolumeButtons{"QuieterButton", "Less", "LouderButton", "More"};
constexpr StepButtons kSizeButtons{"SmallerButton", "Less", "LargerButton", "More"};

struct PercentRow {
    std::string_view name;
    std::string_view key;
    int stepSize;
    std::string_view english, turkish;
    // A reference fits in a constexpr table because the button sets are constants at namespace
    // scope.
    const StepButtons& buttons;
};
// clang-format off
constexpr PercentRow kPercentRows[] = {
    {"MusicVolume", core::options::kMusicVolume, core::options::kVolumeStep, "Music volume", "Müzik sesi", kVolumeButtons},
    {"EffectsVolume", core::options::kEffectsVolume, core::options::kVolumeStep, "Effects volume", "Efekt sesi",
     kVolumeButtons},
    {"UiScale", core::options::kUiScale, core::options::kUiScaleStep, "UI scale", "Arayüz boyutu", kSizeButtons},
};
// clang-format on

// A caption between a - and a + button that run the operations of the row's script S.
template <class S>
S& stepperRow(SceneObject& box, std::string_view name, vec2 at, std::string_view caption, const StepButtons& buttons) {
    SceneObject& o = ui::element(box, std::string(name), at, kRowSize);
    // S needs a `caption` member and has to answer to both operation names in `buttons`; a wrong
    // name is a plain string that the compiler cannot catch.
    auto& script = o.add<S>();
    script.caption =
        ui::label(o, "Caption", caption, {0, 0}, {kRowSize.x - 2 * (kStepSize.x + 20), kRowSize.y}, kCaptionSize);
    // Puts each button flush with its end of the row: 480 - 55 = 425, so the right one covers 370
    // to 480. The caption is 960 - 2 * 130 = 700 wide and ends at 350, 20 short of the button.
    const float side = kRowSize.x / 2 - kStepSize.x / 2;
    ui::onClick(ui::button(o, std::string(buttons.less), "-", {-side, 0}, kStepSize).object, script,
                buttons.lessOperation);
    ui::onClick(ui::button(o, std::string(buttons.more), "+", {side, 0}, kStepSize).object, script,
                buttons.moreOperation);
    return script;
}

void percentRow(SceneObject& box, const PercentRow& row, vec2 at) {
    // The English text is the caption the row is built with; the script then gets both languages,
    // along with the key and the step.
    auto& stepper = stepperRow<frontend::PercentStepper>(box, row.name, at, row.english, row.buttons);
    stepper.key = std::string(row.key);
    stepper.stepSize = row.stepSize;
    stepper.english = std::string(row.english);
    stepper.turkish = std::string(row.turkish);
}

template <class S>
void toggleButton(SceneObject& box, std::string name, std::string_view caption, vec2 at, std::string_view operation) {
    ui::ButtonParts b = ui::button(box, std::move(name), caption, at, kRowSize);
    b.caption.fontSize = kCaptionSize;
    auto& toggle = b.object.add<S>();
    toggle.caption = b.caption;
    ui::onClick(b.object, toggle, operation);
}

// Where the screen is too narrow for the two columns, the right one stands under the left, both
// in the middle, and the box grows by the left column's height to hold them.
void reflowToOneColumn(SceneObject& box) {
    // Five rows of 130 make 650, the height the second column needs once it stands below the
    // first.
    constexpr float kGrow = std::size(kRowY) * (kRowY[1] - kRowY[0]);
    auto& reflow = box.add<platform::Reflow>();
    reflow.narrowSize = {kRowSize.x + 240, kBoxSize.y + kGrow};
    // Needs the box's parent to carry a ScrollView already, so scrollsBelowTheBanner comes first.
    reflow.page = *box.parent()->get<platform::ScrollView>();
    for (const auto& child : box.children()) {
        auto* rt = child->get<platform::RectTransform>();
        if (!rt) continue;
        const vec2 at = rt->anchoredPosition;
        // The taller box reaches 325 further up and down, so its children move by that much. The
        // left column goes up, to end at 160 - 325 = -165, and the right one goes down, to start
        // at -360 + 325 = -35, again 130 apart. Of the centred children, the title at -510 lies
        // above the first row and goes up; the two places and BACK go down.
        const float down = at.x > 0 || (at.x == 0 && at.y > kRowY[0]) ? kGrow / 2 : -kGrow / 2;
        reflow.moves.push_back({*rt, {at.x < 0 ? kColumnX : at.x > 0 ? -kColumnX : 0, down}});
    }
}

}  // namespace

SceneObject& buildOptionsPanel(SceneObject& canvas, SceneObject& returnTo, frontend::Language* language) {
    SceneObject& panel = ui::fill(canvas, "OptionsPanel");
    panel.add<platform::Image>().setColor({0, 0, 0, 0.7f});
    ui::scrollsBelowTheBanner(panel, kBoxSize);
    SceneObject& box = ui::panel(panel, "Box", {0, 0}, kBoxSize).object();
    ui::label(box, "Title", "OPTIONS", {0, -kBoxSize.y / 2 + 90}, {kBoxSize.x, 140}, 110).bold = true;

    // Left: sound and picture.
    const vec2 left{-kColumnX, 0};
    // Rows are picked from kPercentRows by index: 0 and 1 are the volumes, 2 is the UI scale. A
    // row inserted in the middle of that table changes what appears here.
    percentRow(box, kPercentRows[0], left + vec2{0, kRowY[0]});
    percentRow(box, kPercentRows[1], left + vec2{0, kRowY[1]});
    toggleButton<frontend::QualityToggle>(box, "QualityButton", "Quality: MEDIUM", left + vec2{0, kRowY[2]}, "Cycle");
    percentRow(box, kPercentRows[2], left + vec2{0, kRowY[3]});
    toggleButton<frontend::GhostToggle>(box, "GhostButton", "Ghost car: ON", left + vec2{0, kRowY[4]}, "Toggle");

    // Right: the window and the game.
    const vec2 right{kColumnX, 0};
    toggleButton<frontend::DisplayModeToggle>(box, "DisplayButton", "Display: GAME'S CHOICE", right + vec2{0, kRowY[0]},
                                              "Toggle");
    stepperRow<frontend::WindowSizeStepper>(box, "WindowSize", right + vec2{0, kRowY[1]}, "Window:", kSizeButtons);
    // The language script already exists on the caller's side, so the button is built by hand;
    // toggleButton would add a second script.
    if (language) {
        ui::ButtonParts lang =
            ui::button(box, "LanguageButton", "LANGUAGE: ENGLISH", right + vec2{0, kRowY[2]}, kRowSize);
        lang.caption.fontSize = kCaptionSize;
        ui::onClick(lang.object, *language, "languageChange");
    } else {
        ui::label(box, "LanguageNote", "Language: chosen in the garage, applies on the next load",
                  right + vec2{0, kRowY[2]}, kRowSize, 34);
    }
    toggleButton<frontend::ReducedFlashingToggle>(box, "ReducedFlashingButton", "Reduced flashing: OFF",
                                                  right + vec2{0, kRowY[3]}, "Toggle");
    buildControlsButton(box, canvas, panel, right + vec2{0, kRowY[4]}, kRowSize);

    // Paths can be long: a smaller type, the box's full width.
    auto& places = box.add<frontend::OptionsPlaces>();
    places.saves = ui::label(box, "SavesPlace", "Saves:", {0, 290}, {kBoxSize.x - 100, 70}, 40);
    places.log = ui::label(box, "LogPlace", "Log:", {0, 355}, {kBoxSize.x - 100, 70}, 40);

    ui::backTo(ui::button(box, "BackButton", "BACK", {0, kBoxSize.y / 2 - 100}), panel, returnTo);
    // A child added to the box after this call would get no move and stay in place when the layout
    // narrows.
    reflowToOneColumn(box);
    panel.setActive(false);
    return panel;
}

SceneObject& buildOptionsButton(SceneObject& menu, SceneObject& menuPanel, SceneObject& options, vec2 at, vec2 size) {
    ui::ButtonParts b = ui::button(menu, "OptionsButton", "OPTIONS", at, size);
    ui::onClickSwitch(b.object, menuPanel, options);
    return b.object;
}

}  // namespace scenes
