#pragma once
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/PointerEvent.h"

namespace platform {
class Image;
class Reflow;
class Script;
class SceneObject;
class Slider;
class Text;
}  // namespace platform

// User-interface building blocks shared by the scene builders. Positions are canvas units from
// the parent's centre (y down), sizes canvas units.
//
// Fitting every window: the canvas scales the 2560 x 1440 design to fit whole inside the screen,
// so an element left centred (the default) is always whole and on screen, at any aspect. On a
// screen wider or taller than the design, the canvas grows past it; `pin` makes an element follow
// an edge or corner there instead, keeping its design place and the canvas's safe margin. Pin
// each member of a group to the same place and the group moves as one.
namespace scenes::ui {

// Opaque: a dialog often opens over another menu, whose texts must not show through it.
inline constexpr glm::vec4 kPanelColor{0.05f, 0.07f, 0.12f, 1};
inline constexpr glm::vec4 kButtonColor{0.13f, 0.32f, 0.75f, 1};
inline constexpr glm::vec4 kAccentColor{0.9f, 0.62f, 0.05f, 1};
inline constexpr glm::vec4 kDangerColor{0.75f, 0.12f, 0.12f, 1};
inline constexpr glm::vec4 kTextColor{1, 1, 1, 1};
inline constexpr glm::vec4 kKeyCapColor{0.1f, 0.12f, 0.18f, 0.92f};
// What every screen of the game is laid out in, whole and apart, inside the canvas's safe margin.
inline constexpr glm::vec2 kDesignCanvas{2560, 1280};
// What the garage's menus round the car need in their tighter layout, taken wherever the screen
// spans less than kDesignCanvas: the least any window shape spans at the largest UI scale.
inline constexpr glm::vec2 kCompactCanvas{1680, 933};
// How far down the compact layouts start, below the advert banner's band across the top centre
// of the screen (with a little gap): the banner may show over any garage menu. Part of
// kCompactCanvas's height.
inline constexpr float kBelowTheBanner = 110;
// Canvas units of soft shadow round opaque panels and round buttons.
inline constexpr float kPanelShadow = 36;
inline constexpr float kButtonShadow = 18;

enum class Pin { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// Anchors an element that was placed at its design position in a parent spanning the whole
// canvas (the canvas, a `fill` of it, or a plain container in one) to that corner or edge of the
// screen. Call it once, right after building the element and before anything reads its place.
void pin(platform::SceneObject& element, Pin where);

// Makes a full-screen panel (a `fill`) scroll wherever the screen spans fewer canvas units than
// `content` and the canvas's safe margin round it: the UI scale then grows its text and controls
// and it keeps the layout it has in that much room. Its pinned elements pin to the scrolled panel.
void scrolls(platform::SceneObject& fullScreen, glm::vec2 content);
// The same for a dialogue box centred on it that must stay clear of the banner's band above it,
// wherever it scrolls.
void scrollsBelowTheBanner(platform::SceneObject& fullScreen, glm::vec2 box);
// For an element that must stay whole in view (the driving HUD): where the screen spans fewer
// canvas units than `content` and the margin round it, it is laid out in that much and scaled
// down to fit instead.
void shrinksToFit(platform::SceneObject& element, glm::vec2 content);
// For a full-screen group of corner menus: laid out as built where the screen spans kDesignCanvas,
// else, below the banner's band (kBelowTheBanner), in the tighter layout the returned Reflow moves
// its elements into (movesWhenCompact); only a screen smaller than kCompactCanvas shrinks it.
platform::Reflow& compactsToFit(platform::SceneObject& fullScreen);
void movesWhenCompact(platform::Reflow& reflow, platform::SceneObject& element, glm::vec2 by);

// A rectangle; `panel` gives it a coloured, rounded Image (which also takes pointer hits), with a
// soft shadow when it is opaque.
platform::SceneObject& element(platform::SceneObject& parent, std::string name, glm::vec2 at, glm::vec2 size);
platform::Image& panel(platform::SceneObject& parent, std::string name, glm::vec2 at, glm::vec2 size,
                       glm::vec4 color = kPanelColor);
// A rectangle stretched over its whole parent (overlays, full-screen panels).
platform::SceneObject& fill(platform::SceneObject& parent, std::string name);
platform::Text& label(platform::SceneObject& parent, std::string name, std::string_view text, glm::vec2 at,
                      glm::vec2 size, float fontSize = 56);

// A horizontal slider: a track with a fill and a handle that follow its value, 0 at first.
platform::Slider& slider(platform::SceneObject& parent, std::string name, glm::vec2 at, glm::vec2 size);

// A button with a centred caption in a child "Text". Returns the button's object.
struct ButtonParts {
    platform::SceneObject& object;
    platform::Text& caption;
};
ButtonParts button(platform::SceneObject& parent, std::string name, std::string_view caption, glm::vec2 at,
                   glm::vec2 size = {440, 130}, glm::vec4 color = kButtonColor);

// Icons drawn in code (the atlas's "icon..." sprites): beside the caption, which moves over to
// make room, or instead of it.
void icon(const ButtonParts& button, std::string_view sprite);
void iconOnly(const ButtonParts& button, std::string_view sprite);

// A small dark key cap "Key" centred at `at` on a button that carries a KeyShortcut, naming the
// key bound to it now (KeyCaption), so a keyboard player sees what works the button.
void keyCaption(platform::SceneObject& button, glm::vec2 at, float fontSize);

// Bindings of a button's object (its Button must exist): run a script's operation, or switch an
// object on or off, when the event happens.
void onEvent(platform::SceneObject& button, platform::PointerEventType event, platform::Script& script,
             std::string_view operation);
void onClick(platform::SceneObject& button, platform::Script& script, std::string_view operation);
void onClickShow(platform::SceneObject& button, platform::SceneObject& target, bool on);
// A press shows `to` and hides `from`: the way from one menu or panel to another.
void onClickSwitch(platform::SceneObject& button, platform::SceneObject& from, platform::SceneObject& to);
// Esc, or the pad's B, clicks this button while it is active: the way back out of its menu. Of
// several such buttons shown at once, the last in scene order (the one drawn on top) is used.
void onBack(platform::SceneObject& button);
// Makes `button` the way back from `panel` to `returnTo`: the back arrow beside its caption, Esc
// or B press it, and a press hides the one and shows the other.
void backTo(const ButtonParts& button, platform::SceneObject& panel, platform::SceneObject& returnTo);

}  // namespace scenes::ui
