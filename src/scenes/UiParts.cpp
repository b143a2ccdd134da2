/*
 * Builds menu and HUD elements as scene objects with a RectTransform and whatever components they
 * need. Most are layered: element makes the rectangle, panel adds an Image to it, and button,
 * slider, icons and key caps start from panel. The layout helpers then adjust a finished element's
 * anchors or attach components that scroll, shrink or rearrange it. The binding helpers come last,
 * since they look up the Button that button added. Components are fetched and dereferenced without
 * a check, so the object passed in must already carry them.
 */
#include "scenes/UiParts.h"

#include "frontend/KeyCaption.h"
#include "platform/input/KeyShortcut.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/MenuNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Reflow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ShrinkToFit.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace scenes::ui {
namespace {

// The anchor point of a pin, as a fraction of the screen.
glm::vec2 anchorOf(Pin where) {
    // Relies on Pin listing its places row by row from the top left. Right is 5, so column 5 % 3 =
    // 2 and row 5 / 3 = 1 give the anchor (1, 0.5).
    const int i = static_cast<int>(where);
    // NOLINTNEXTLINE(bugprone-integer-division): i / 3 is the grid row, meant to floor
    return {0.5f * static_cast<float>(i % 3), 0.5f * static_cast<float>(i / 3)};
}

}  // namespace

// Assumes the element is still anchored at the centre, and a second call would shift it again.
// With a design of 2560 x 1440, an element at (1100, -600) pinned TopRight gets (1100 - 1280, -600
// + 720) = (-180, 120), which is the same spot measured from the corner.
void pin(platform::SceneObject& element, Pin where) {
    auto& rect = *element.get<platform::RectTransform>();
    const platform::Canvas* canvas = rect.canvas();
    const glm::vec2 design = canvas ? canvas->referenceSize + 2 * canvas->margin() : glm::vec2(2560, 1440);
    const glm::vec2 a = anchorOf(where);
    // Measured from the new anchor, the place in the design canvas (with its margin) is the same.
    rect.anchoredPosition -= (a - glm::vec2(0.5f)) * design;
    rect.anchorMin = rect.anchorMax = a;
}

namespace {
// The margin lies on both sides of the content, hence twice. Without a canvas above the element it
// counts as 0.
glm::vec2 withMargin(const platform::SceneObject& element, glm::vec2 content) {
    const platform::Canvas* canvas = element.get<platform::RectTransform>()->canvas();
    return content + 2 * (canvas ? canvas->margin() : 0);
}
}  // namespace

void scrolls(platform::SceneObject& fullScreen, glm::vec2 content) {
    fullScreen.add<platform::ScrollView>().smallestSize = withMargin(fullScreen, content);
}

// The box is centred, so keeping 110 units free above it means asking for 110 below it too. A box
// 900 high asks for 1120, before the margin.
void scrollsBelowTheBanner(platform::SceneObject& fullScreen, glm::vec2 box) {
    scrolls(fullScreen, box + glm::vec2(0, 2 * kBelowTheBanner));
}

void shrinksToFit(platform::SceneObject& element, glm::vec2 content) {
    element.add<platform::ShrinkToFit>().smallestSize = withMargin(element, content);
}

// Expects a `fill`, whose height follows its parent. The narrow size takes 110 units off that
// height, which leaves 933 - 110 = 823 of kCompactCanvas for the menus.
platform::Reflow& compactsToFit(platform::SceneObject& fullScreen) {
    shrinksToFit(fullScreen, kCompactCanvas);
    auto& reflow = fullScreen.add<platform::Reflow>();
    reflow.room = kDesignCanvas;
    // Shortened from the top, so an animation of its place still moves it as before.
    fullScreen.get<platform::RectTransform>()->pivot.y = 1;
    reflow.narrowSize = {0, -kBelowTheBanner};
    return reflow;
}

// Only records the element and its offset in the Reflow, so nothing moves at this call.
void movesWhenCompact(platform::Reflow& reflow, platform::SceneObject& element, glm::vec2 by) {
    reflow.moves.push_back({*element.get<platform::RectTransform>(), by});
}

platform::SceneObject& element(platform::SceneObject& parent, std::string name, glm::vec2 at, glm::vec2 size) {
    platform::SceneObject& o = parent.addChild(std::move(name));
    auto& rect = o.add<platform::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return o;
}

platform::Image& panel(platform::SceneObject& parent, std::string name, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
    auto& image = element(parent, std::move(name), at, size).add<platform::Image>();
    image.setColor(color);
    image.sprite = "rounded";
    // An opaque panel stands on what lies below; a translucent one is a shade and casts none.
    if (color.a >= 1) image.shadow = kPanelShadow;
    return image;
}

// With the anchors at opposite corners, sizeDelta is what gets added to the parent's size, so zero
// makes it match the parent exactly.
platform::SceneObject& fill(platform::SceneObject& parent, std::string name) {
    platform::SceneObject& o = parent.addChild(std::move(name));
    auto& rect = o.add<platform::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return o;
}

platform::Text& label(platform::SceneObject& parent, std::string name, std::string_view text, glm::vec2 at,
                      glm::vec2 size, float fontSize) {
    auto& t = element(parent, std::move(name), at, size).add<platform::Text>();
    t.setText(std::string(text));
    t.fontSize = fontSize;
    t.alignment = platform::TextAnchor::MiddleCenter;
    t.setColor(kTextColor);
    return t;
}

platform::Slider& slider(platform::SceneObject& parent, std::string name, glm::vec2 at, glm::vec2 size) {
    platform::SceneObject& o = panel(parent, std::move(name), at, size, {0.2f, 0.22f, 0.3f, 1}).object();
    auto& s = o.add<platform::Slider>();
    platform::SceneObject& filled = fill(o, "Fill");
    filled.add<platform::Image>().setColor(kButtonColor);
    // Neither the fill nor the handle takes pointer hits, which leaves them to the track's own
    // image on the object that holds the Slider.
    filled.get<platform::Image>()->raycastTarget = false;
    // The handle is 50 units taller than the track, so it sticks out 25 above and 25 below.
    platform::SceneObject& handle = element(o, "Handle", {0, 0}, {60, size.y + 50});
    handle.add<platform::Image>().setColor(kAccentColor);
    handle.get<platform::Image>()->raycastTarget = false;
    s.fillRect = platform::Ref<platform::RectTransform>(*filled.get<platform::RectTransform>());
    s.handleRect = platform::Ref<platform::RectTransform>(*handle.get<platform::RectTransform>());
    // Set once both rects are assigned, and without notifying, so building a slider does not look
    // like a change by the player.
    s.setValueWithoutNotify(0);
    return s;
}

ButtonParts button(platform::SceneObject& parent, std::string name, std::string_view caption, glm::vec2 at,
                   glm::vec2 size, glm::vec4 color) {
    platform::Image& image = panel(parent, std::move(name), at, size, color);
    // Replaces the shadow panel chose by its own rule: a translucent button still casts one, and
    // only a fully transparent button has none.
    image.shadow = color.a > 0 ? kButtonShadow : 0;
    platform::SceneObject& o = image.object();
    o.add<platform::Button>();
    // The caption box is as large as the button, and the font follows the height: 130 high gives
    // 54.6.
    platform::Text& text = label(o, "Text", caption, {0, 0}, size, size.y * 0.42f);
    text.bold = true;
    return {o, text};
}

namespace {

platform::Image& iconImage(platform::SceneObject& button, std::string_view sprite, glm::vec2 at, float size) {
    platform::Image& image = panel(button, "Icon", at, {size, size}, kTextColor);
    image.sprite = std::string(sprite);
    image.shadow = 0;
    image.raycastTarget = false;  // the press is the button's
    return image;
}

}  // namespace

void icon(const ButtonParts& button, std::string_view sprite) {
    auto& rect = *button.object.get<platform::RectTransform>();
    const float size = rect.sizeDelta.y * 0.55f;
    const float gap = rect.sizeDelta.y * 0.2f;
    iconImage(button.object, sprite, {-rect.sizeDelta.x / 2 + gap + size / 2, 0}, size);
    auto& caption = *button.caption.object().get<platform::RectTransform>();
    caption.anchoredPosition.x += (gap + size) / 2;
    caption.sizeDelta.x -= gap + size;
}

void iconOnly(const ButtonParts& button, std::string_view sprite) {
    const glm::vec2 size = button.object.get<platform::RectTransform>()->sizeDelta;
    iconImage(button.object, sprite, {0, 0}, std::min(size.x, size.y) * 0.6f);
    // Only the Text component is switched off. Its object stays, so the reference in ButtonParts
    // remains valid.
    button.caption.setEnabled(false);
}

void keyCaption(platform::SceneObject& button, glm::vec2 at, float fontSize) {
    platform::Image& cap = panel(button, "Key", at, glm::vec2(1.9f, 1.3f) * fontSize, kKeyCapColor);
    cap.raycastTarget = false;  // the press is the button's
    // Starts empty because KeyCaption, given this text and the cap below, supplies the key's name.
    // Both boxes scale with the font: at size 40 the cap is 76 x 52 and the text 68 x 48.
    platform::Text& text = label(cap.object(), "Text", "", {0, 0}, glm::vec2(1.7f, 1.2f) * fontSize, fontSize);
    text.bold = true;
    auto& caption = cap.object().add<frontend::KeyCaption>();
    // The KeyShortcut must already be on the button, so call onBack or backTo before keyCaption.
    caption.shortcut = *button.get<platform::KeyShortcut>();
    caption.text = text;
    caption.cap = cap;
}

// The operation is passed as a string, so the compiler cannot notice when a script's operation is
// renamed.
void onEvent(platform::SceneObject& button, platform::PointerEventType event, platform::Script& script,
             std::string_view operation) {
    button.get<platform::Button>()->bindings().bindOperation(event, script, operation);
}

void onClick(platform::SceneObject& button, platform::Script& script, std::string_view operation) {
    onEvent(button, platform::PointerEventType::Click, script, operation);
}

void onClickShow(platform::SceneObject& button, platform::SceneObject& target, bool on) {
    button.get<platform::Button>()->bindings().bindSetActive(platform::PointerEventType::Click,
                                                             platform::Ref<platform::SceneObject>(target), on);
}

// Adds two separate bindings to the same click, beside any the button already has.
void onClickSwitch(platform::SceneObject& button, platform::SceneObject& from, platform::SceneObject& to) {
    onClickShow(button, to, true);
    onClickShow(button, from, false);
}

void onBack(platform::SceneObject& button) {
    // Takes the binding from MenuNavigator, so the back key is defined in one place.
    button.add<platform::KeyShortcut>(platform::MenuNavigator::bindingOf(platform::MenuNavigator::Key::Back));
}

// Give it a button whose caption is still in its original place, because icon moves it.
void backTo(const ButtonParts& button, platform::SceneObject& panel, platform::SceneObject& returnTo) {
    icon(button, "iconBack");
    onBack(button.object);
    onClickSwitch(button.object, panel, returnTo);
}

}  // namespace scenes::ui
