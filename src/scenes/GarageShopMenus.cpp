/*
 * Builds the widgets the garage shops share: grids of item tiles, buy dialogues, the panel for too
 * few coins, sliders and text inputs. Each builder hangs its objects below a parent it is given,
 * and the shop buttons are bound to the caller's script by operation name. References go back
 * through the result or through arguments such as `padlocks` and `price`. A tile is put together
 * in a fixed order: button, picture, padlock, fitted badge. Dialogues, the not-enough panel and
 * the badges are built hidden.
 */
#include "scenes/GarageShopMenus.h"

#include <algorithm>

#include "core/CoinFormat.h"
#include "frontend/LanguageTexts.h"
#include "garage/FittedMark.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Reflow.h"
#include "platform/ui/RevealWhenShown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"

namespace scenes::shopui {
namespace {

using glm::vec2;
using platform::SceneObject;

constexpr vec2 kItemSize{200, 200};
constexpr float kItemGap = 30;
// A cell is a tile plus its gap, 200 + 30 = 230 units, so half a gap is left around the outside of
// a grid.
constexpr vec2 kCellPitch = kItemSize + vec2(kItemGap);
// Where the garage's menus are compact, a grid takes no more columns than this.
constexpr int kCompactColumns = 3;
constexpr glm::vec4 kPadlockShade{0, 0, 0, 0.6f};
constexpr glm::vec4 kFittedShade{0.1f, 0.6f, 0.25f, 1};

std::string english(frontend::GarageText name) { return std::string(frontend::text(name).english); }

// The padlock over a paid item: a shade, a lock in its top-left corner and the price.
SceneObject& padlock(SceneObject& button, int price) {
    SceneObject& lock = ui::panel(button, "Padlock", {0, 0}, kItemSize, kPadlockShade).object();
    lock.get<platform::Image>()->raycastTarget = false;  // the press reaches the item button
    platform::Image& icon = ui::panel(lock, "Lock", -kItemSize / 2.0f + vec2(30, 30), {44, 44}, ui::kAccentColor);
    icon.sprite = "iconLock";
    icon.shadow = 0;
    icon.raycastTarget = false;
    ui::label(lock, "Price", core::formatCoins(price), {0, 62}, {190, 60}, 42).bold = true;
    return lock;
}

// The part's picture in the upper part of its tile, above the price the padlock shows; the
// padlock's shade dims it while the item is locked.
void picture(SceneObject& button, const std::string& texture) {
    const float width = kItemSize.x - 16;
    // With y down, the picture is 184 by 92 and spans y -84 to 8, which leaves the price, at 32 to
    // 92, clear below it.
    platform::Image& image = ui::panel(button, "Preview", {0, -38}, {width, width / 2}, ui::kTextColor);
    image.sprite = texture;
    image.shadow = 0;
    image.raycastTarget = false;
}

// The badge on the tile of the item on the car: a tick in a green disc at its top-right corner.
SceneObject& fittedMark(SceneObject& button) {
    const vec2 corner = kItemSize / 2.0f - vec2(34, 34);
    // The centre is (66, -66), which keeps the badge 2 units inside the tile's edges and away from
    // the lock on the left.
    platform::Image& badge = ui::panel(button, "Fitted", {corner.x, -corner.y}, {64, 64}, kFittedShade);
    badge.sprite = "circle";
    badge.raycastTarget = false;
    platform::Image& tick = ui::panel(badge.object(), "Tick", {0, 0}, {44, 44}, ui::kTextColor);
    tick.sprite = "iconCheck";
    tick.shadow = 0;
    tick.raycastTarget = false;
    badge.object().setActive(false);
    return badge.object();
}

}  // namespace

// A name holds one text: registering a second under the same name replaces the first.
void languageText(GarageShopTexts& texts, frontend::GarageText name, platform::Text& text) {
    texts[name] = platform::Ref<platform::Text>(text);
}

namespace {

// A grid of `count` cells in `columns`: its size, and the centre of cell i from the grid's centre.
struct Grid {
    int count, columns;
    // Rows round up: 7 tiles in 4 columns need (7 + 3) / 4 = 2 rows, so the size is 920 by 460.
    // `columns` must not be zero.
    vec2 size() const { return kCellPitch * vec2(columns, (count + columns - 1) / columns); }
    // For 7 tiles in 4 columns, cell 0 lies at (115, 115) - (460, 230) = (-345, -115).
    vec2 cell(int i) const { return (vec2(i % columns, i / columns) + 0.5f) * kCellPitch - size() / 2.0f; }
};

}  // namespace

// Two numbers run through the loop: the position in `items` places the tile, while MenuItem::item
// picks its padlock and badge. A grid that starts at item 7 puts it in cell 0 but fills
// padlocks[6] and mark[7].
SceneObject& itemMenu(SceneObject& panel, std::string name, vec2 at, int columns, const std::vector<MenuItem>& items,
                      platform::Script& shop, const garage::ShopCatalogue& catalogue, Padlocks& padlocks) {
    const Grid grid{static_cast<int>(items.size()), columns};
    SceneObject& menu = ui::element(panel, std::move(name), at, grid.size());
    const Grid compactGrid{grid.count, std::min(columns, kCompactColumns)};
    platform::Reflow* compact = nullptr;
    // A menu of three columns or fewer gets no Reflow; `compact` stays null and the tiles keep
    // their places.
    if (compactGrid.columns < columns) {
        compact = &menu.add<platform::Reflow>();
        compact->room = ui::kDesignCanvas;
        compact->narrowSize = compactGrid.size();
    }
    auto& fitted = menu.add<garage::FittedMark>();
    fitted.selectionKey = std::string(catalogue.selectionKey);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        const int n = static_cast<int>(i);
        auto button =
            ui::button(menu, "Item" + std::to_string(item.item), item.caption, grid.cell(n), kItemSize, item.swatch);
        // The move is the difference between the two cells: of 7 tiles in 4 columns, tile 3 goes
        // from (345, -115) to (-230, 0), a move of (-575, 115).
        if (compact) ui::movesWhenCompact(*compact, button.object, compactGrid.cell(n) - grid.cell(n));
        button.caption.fontSize = 40;
        if (!item.preview.empty()) picture(button.object, item.preview);
        ui::onClick(button.object, shop, item.operation);
        if (item.item >= 1)
            padlocks[static_cast<std::size_t>(item.item - 1)] = padlock(button.object, catalogue.price(item.item));
        // Item 0 has a badge too, though no padlock, so this array is indexed by the item itself
        // and not by item - 1.
        fitted.mark[static_cast<std::size_t>(item.item)] = fittedMark(button.object);
    }
    return menu;
}

// Whatever the shop, the dialogue starts with the paint dialogue's English words; `fields` only
// decides which of the texts are registered for Language. The amount line starts blank, and
// `price` is pointed at it so that the caller can fill it in.
SceneObject& buyDialogue(SceneObject& panel, std::string name, platform::Script& shop, std::string_view yes,
                         std::string_view no, DialogueTexts fields, GarageShopTexts& texts,
                         platform::Ref<platform::Text>& price) {
    // As narrow as a section panel where the menus are compact; brought into view when it opens.
    SceneObject& box = ui::panel(panel, std::move(name), {0, 0}, {840, 520}).object();
    box.add<platform::RevealWhenShown>();
    platform::Text& question =
        ui::label(box, "Question", english(GarageText::PaintQuestion), {0, -140}, {800, 120}, 72);
    question.bold = true;
    platform::Text& amount = ui::label(box, "Price", "", {30, -10}, {600, 100}, 80);
    amount.bold = true;
    amount.setColor(ui::kAccentColor);
    // The coin's place follows from the amount's width: 600 gives x = -300 + 10 = -290, at the
    // left end of the line.
    ui::panel(box, "Coin", {-amount.object().get<platform::RectTransform>()->sizeDelta.x / 2 + 10, -10}, {70, 70},
              ui::kAccentColor)
        .sprite = "iconCoin";
    box.child("Coin")->get<platform::Image>()->raycastTarget = false;
    price = amount;
    auto noButton =
        ui::button(box, "NoButton", english(GarageText::PaintNo), {-210, 130}, {360, 150}, ui::kDangerColor);
    auto yesButton = ui::button(box, "YesButton", english(GarageText::PaintYes), {210, 130}, {360, 150});
    ui::onClick(noButton.object, shop, no);
    // Going back answers NO, so the shop's own `no` operation runs.
    ui::onBack(noButton.object);
    ui::onClick(yesButton.object, shop, yes);
    if (fields.question) languageText(texts, *fields.question, question);
    if (fields.no) languageText(texts, *fields.no, noButton.caption);
    if (fields.yes) languageText(texts, *fields.yes, yesButton.caption);
    box.setActive(false);
    return box;
}

SceneObject& notEnoughPanel(SceneObject& canvas, GarageShopTexts& texts) {
    // The box is a child of the shade that fills the canvas, so hiding the shade hides both.
    SceneObject& shade = ui::fill(canvas, "NotEnough");
    shade.add<platform::Image>().setColor({0, 0, 0, 0.55f});
    SceneObject& box = ui::panel(shade, "Box", {0, 0}, {1300, 560}).object();
    platform::Text& message = ui::label(box, "Message", english(GarageText::NotEnoughCoins), {0, -90}, {1240, 200}, 80);
    message.bold = true;
    languageText(texts, GarageText::NotEnoughCoins, message);
    SceneObject& ok = ui::button(box, "CloseButton", "OK", {0, 160}, {360, 150}).object;
    ui::onBack(ok);
    ui::onClickShow(ok, shade, false);
    shade.setActive(false);
    return shade;
}

platform::Slider& slider(SceneObject& parent, std::string name, std::string_view caption, vec2 at, float minValue,
                         float maxValue) {
    // The caption must be made first, as the next line moves `name` away.
    ui::label(parent, name + "Caption", caption, at + vec2(0, -110), {800, 80}, 56).bold = true;
    platform::Slider& s = ui::slider(parent, std::move(name), at, {800, 60});
    s.setRange(minValue, maxValue);
    // The range is set first and should contain 0; the start value is put in without notifying
    // listeners.
    s.setValueWithoutNotify(0);
    return s;
}

platform::InputField& inputField(SceneObject& parent, std::string name, vec2 at, vec2 size, int characterLimit) {
    SceneObject& o = ui::panel(parent, std::move(name), at, size, {0.95f, 0.95f, 0.95f, 1}).object();
    auto& field = o.add<platform::InputField>();
    field.characterLimit = characterLimit;
    // The text sits inside the field with a margin and is half its height: an 800 by 150 field
    // gives a 770 by 140 text of size 75.
    platform::Text& text = ui::label(o, "Text", "", {0, 0}, size - vec2(30, 10), size.y * 0.5f);
    text.setColor({0.05f, 0.05f, 0.1f, 1});
    field.textComponent = platform::Ref<platform::Text>(text);
    return field;
}

}  // namespace scenes::shopui
