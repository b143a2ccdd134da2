#include "scenes/ControlsPanel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/KeyTables.h"
#include "frontend/ControlsPage.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Reflow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"

namespace scenes {

using glm::vec2;
using platform::SceneObject;

namespace {

// Short enough to leave the top banner its place.
constexpr vec2 kBoxSize{2300, 1160};
constexpr vec2 kTabSize{340, 100};  // six tabs in the box's width
constexpr float kTabGap = 40;
constexpr float kTabsY = -390;
// Two columns of rows, each row: the action, its two keys and the pad's control or button.
constexpr float kColumnX = 570;
constexpr float kFirstRowY = -280;
constexpr float kRowStep = 100;
constexpr vec2 kRowSize{1100, 90};
constexpr vec2 kActionSize{400, 88};
constexpr vec2 kKeySize{240, 88};
constexpr float kPadX = 470;
constexpr vec2 kPadSize{180, 88};
constexpr float kKeyFont = 40;
constexpr float kPadButtonFont = 36;  // "LS press", "D-pad ←" and the like on one line
// Where the screen is narrower than the box, its tabs stand in rows of this many and its rows in
// one column, in a box this wide that grows down.
constexpr std::size_t kNarrowTabsPerRow = 3;
constexpr float kNarrowWidth = kRowSize.x + 200;
constexpr float kTabRowStep = kTabSize.y + 20;

std::string tabName(std::string_view context) {
    std::string name(context);
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + "Tab";
}

frontend::ControlsPage::Row row(SceneObject& box, frontend::ControlsPage& page, int index, int perColumn) {
    const int column = index / perColumn, line = index % perColumn;
    const vec2 at{column == 0 ? -kColumnX : kColumnX, kFirstRowY + static_cast<float>(line) * kRowStep};
    const std::string n = std::to_string(index + 1);
    SceneObject& o = ui::element(box, "Row" + n, at, kRowSize);
    frontend::ControlsPage::Row r;
    r.row = o;
    platform::Text& action = ui::label(o, "Action", "", {-350, 0}, kActionSize, 44);
    action.alignment = platform::TextAnchor::MiddleLeft;
    r.action = action;
    const char* names[] = {"Key", "SecondKey"};
    const float xs[] = {-10, 250};
    for (int slot = 0; slot < platform::KeyBinding::kSlots; ++slot) {
        ui::ButtonParts key = ui::button(o, names[slot], "", {xs[slot], 0}, kKeySize);
        key.caption.fontSize = kKeyFont;
        ui::onClick(key.object, page, names[slot] + n);
        r.keys[static_cast<std::size_t>(slot)] = key.caption;
    }
    // The fixed control and the button for one the player may choose share a place: the page
    // shows the one the action has.
    r.pad = ui::label(o, "Pad", "", {kPadX, 0}, kPadSize, kKeyFont);
    ui::ButtonParts pad = ui::button(o, "PadButton", "", {kPadX, 0}, kPadSize);
    pad.caption.fontSize = kPadButtonFont;
    ui::onClick(pad.object, page, "Pad" + n);
    r.padButton = pad.object;
    r.padButtonCaption = pad.caption;
    return r;
}

// Tab c's place in a row of `count` tabs centred on the box.
float tabX(std::size_t c, std::size_t count) {
    const float width = static_cast<float>(count) * (kTabSize.x + kTabGap) - kTabGap;
    return -width / 2 + kTabSize.x / 2 + static_cast<float>(c) * (kTabSize.x + kTabGap);
}

// Narrow, the title keeps its place from the box's top and RESET, BACK and the message theirs
// from its foot; the tabs wrap into rows, and the right column's rows go under the left's.
void reflowToOneColumn(SceneObject& box, std::size_t tabs, int perColumn) {
    // NOLINTNEXTLINE(bugprone-integer-division): rounds the tab rows up on purpose
    const float tabRows = static_cast<float>((tabs + kNarrowTabsPerRow - 1) / kNarrowTabsPerRow);
    const float columnHeight = static_cast<float>(perColumn) * kRowStep;
    const float grow = (tabRows - 1) * kTabRowStep + columnHeight;
    auto& reflow = box.add<platform::Reflow>();
    reflow.narrowSize = {kNarrowWidth, kBoxSize.y + grow};
    reflow.page = *box.parent()->get<platform::ScrollView>();
    const auto move = [&](SceneObject& o, vec2 by) { reflow.moves.push_back({*o.get<platform::RectTransform>(), by}); };
    const float top = -grow / 2, belowTabs = top + (tabRows - 1) * kTabRowStep;
    move(*box.child("Title"), {0, top});
    const auto contexts = core::controls::contexts();
    for (std::size_t c = 0; c < tabs; ++c) {
        const std::size_t row = c / kNarrowTabsPerRow,
                          inRow = std::min(kNarrowTabsPerRow, tabs - row * kNarrowTabsPerRow);
        const float x = tabX(c % kNarrowTabsPerRow, inRow) - tabX(c, tabs);
        move(*box.child(tabName(contexts[c].name)), {x, top + static_cast<float>(row) * kTabRowStep});
    }
    for (int i = 0; i < static_cast<int>(core::controls::mostActions()); ++i) {
        const bool left = i < perColumn;
        move(*box.child("Row" + std::to_string(i + 1)),
             {left ? kColumnX : -kColumnX, belowTabs + (left ? 0 : columnHeight)});
    }
    for (const char* foot : {"Message", "ResetButton", "BackButton"}) move(*box.child(foot), {0, grow / 2});
}

}  // namespace

SceneObject& buildControlsPanel(SceneObject& canvas, SceneObject& returnTo) {
    SceneObject& panel = ui::fill(canvas, "ControlsPanel");
    panel.add<platform::Image>().setColor({0, 0, 0, 0.7f});
    ui::scrollsBelowTheBanner(panel, kBoxSize);
    SceneObject& box = ui::panel(panel, "Box", {0, 0}, kBoxSize).object();
    auto& page = box.add<frontend::ControlsPage>();
    page.tabColor = ui::kButtonColor;
    page.chosenTabColor = ui::kAccentColor;
    ui::label(box, "Title", "KEYS", {0, -kBoxSize.y / 2 + 80}, {kBoxSize.x, 110}, 90).bold = true;

    const auto contexts = core::controls::contexts();
    for (std::size_t c = 0; c < contexts.size(); ++c) {
        ui::ButtonParts tab = ui::button(box, tabName(contexts[c].name), contexts[c].english,
                                         {tabX(c, contexts.size()), kTabsY}, kTabSize);
        tab.caption.fontSize = 44;
        ui::onClick(tab.object, page, "Page" + std::to_string(c + 1));
        page.tabs.emplace_back(*tab.object.get<platform::Image>());
        page.tabCaptions.emplace_back(tab.caption);
    }
    const int rows = static_cast<int>(core::controls::mostActions());
    const int perColumn = (rows + 1) / 2;
    for (int i = 0; i < rows; ++i) page.rows.push_back(row(box, page, i, perColumn));
    page.message = ui::label(box, "Message", "", {0, 320}, {kBoxSize.x - 100, 80}, 48);

    const ui::ButtonParts reset = ui::button(box, "ResetButton", "RESET", {-300, kBoxSize.y / 2 - 110});
    ui::onClick(reset.object, page, "Reset");
    ui::backTo(ui::button(box, "BackButton", "BACK", {300, kBoxSize.y / 2 - 110}), panel, returnTo);
    reflowToOneColumn(box, contexts.size(), perColumn);
    panel.setActive(false);
    return panel;
}

SceneObject& buildControlsButton(SceneObject& box, SceneObject& canvas, SceneObject& options, vec2 at, vec2 size) {
    // The panel comes first because the button's click needs both panels to switch between.
    SceneObject& controls = buildControlsPanel(canvas, options);
    ui::ButtonParts b = ui::button(box, "ControlsButton", "KEYS", at, size);
    b.caption.fontSize = size.y * 0.33f;  // the options rows' type size
    ui::onClickSwitch(b.object, options, controls);
    return b.object;
}

}  // namespace scenes
