#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "garage/ShopCatalogue.h"
#include "platform/scene/Handle.h"
#include "scenes/GarageShopContext.h"

namespace platform {
class Script;
class SceneObject;
class Slider;
class InputField;
}  // namespace platform

// The garage shops' panels, built from the shop catalogues: item menus with a swatch per item and
// a priced padlock over each paid one, the buy dialogues, the not-enough panel, sliders and input
// fields. Positions are canvas units from the parent's centre, y down.
namespace scenes::shopui {

using Padlocks = std::array<platform::Ref<platform::SceneObject>, garage::kPadlockCount>;

// One item button of a menu: its look, and the script operation that chooses it.
struct MenuItem {
    int item;  // 0 the free default, else the paid item whose padlock it carries
    std::string operation;
    glm::vec4 swatch;
    std::string caption;  // over the swatch; may be empty
    std::string preview;  // the texture of the part's picture over the swatch; empty for none
};

// A grid of item buttons bound to `shop`; each paid item gets a padlock showing its price, stored
// at padlocks[item - 1]. Returns the menu object.
platform::SceneObject& itemMenu(platform::SceneObject& panel, std::string name, glm::vec2 at, int columns,
                                const std::vector<MenuItem>& items, platform::Script& shop,
                                const garage::ShopCatalogue& catalogue, Padlocks& padlocks);

// The "Do You Want to Buy?" dialogue, hidden, with YES and NO bound to `shop` and a line for the
// offered item's price, which `price` is set to. The three texts go to `texts` under their names
// when given (none: the text keeps its English caption).
struct DialogueTexts {
    std::optional<frontend::GarageText> question, no, yes;
};
using frontend::GarageText;
inline constexpr DialogueTexts kPaintDialogue{GarageText::PaintQuestion, GarageText::PaintNo, GarageText::PaintYes};
inline constexpr DialogueTexts kWindowDialogue{GarageText::WindowQuestion, GarageText::WindowNo, GarageText::WindowYes};
inline constexpr DialogueTexts kSpoilerDialogue{GarageText::SpoilerQuestion, GarageText::SpoilerNo,
                                                GarageText::SpoilerYes};
inline constexpr DialogueTexts kWheelDialogue{GarageText::WheelQuestion, GarageText::WheelNo, GarageText::WheelYes};
inline constexpr DialogueTexts kStickerDialogue{GarageText::StickerQuestion, GarageText::StickerNo,
                                                GarageText::StickerYes};
inline constexpr DialogueTexts kEnglishOnlyDialogue{};
platform::SceneObject& buyDialogue(platform::SceneObject& panel, std::string name, platform::Script& shop,
                                   std::string_view yes, std::string_view no, DialogueTexts fields,
                                   GarageShopTexts& texts, platform::Ref<platform::Text>& price);

// "You don't have enough coin :(", hidden, with an OK button that hides it again.
platform::SceneObject& notEnoughPanel(platform::SceneObject& canvas, GarageShopTexts& texts);

// A horizontal slider over [minValue, maxValue] starting at 0, with a caption above.
platform::Slider& slider(platform::SceneObject& parent, std::string name, std::string_view caption, glm::vec2 at,
                         float minValue, float maxValue);

// A one-line input field with its text element.
platform::InputField& inputField(platform::SceneObject& parent, std::string name, glm::vec2 at, glm::vec2 size,
                                 int characterLimit);

// Registers a text for Language under its name.
void languageText(GarageShopTexts& texts, frontend::GarageText name, platform::Text& text);

}  // namespace scenes::shopui
