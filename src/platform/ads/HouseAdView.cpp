/*
 * Builds the two adverts as object trees, each under a canvas of its own: a banner strip at the
 * bottom edge, and an interstitial with a full backdrop, a card and a close button. Both builders
 * create the root, place the children by anchors, then add image, click handler and text; a click
 * on the card opens its store link. The caller gets the root back. The interstitial switches its
 * root off when closed, while the banner has no close control and stays until its owner acts.
 */
#include "platform/ads/HouseAdView.h"

#include <string>

#include "platform/ads/AdSettings.h"
#include "platform/engine/Engine.h"
#include "platform/input/KeyShortcut.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/MenuNavigator.h"
#include "platform/ui/PointerOnly.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Above every canvas of the game's scenes.
constexpr int kBannerSortOrder = 900;
// One above the banner, so an interstitial covers a banner that is still showing.
constexpr int kInterstitialSortOrder = 901;

// Equal anchors pin the object to one point and `size` is its whole size; anchors {0, 0} to {1, 1}
// stretch it over the parent, and a `size` of {0, 0} then adds nothing to that.
RectTransform& place(SceneObject& o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size, glm::vec2 at = {0, 0}) {
    auto& r = o.add<RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.sizeDelta = size;
    r.anchoredPosition = at;
    return r;
}

void label(SceneObject& parent, const std::string& text, float size, glm::vec4 color) {
    SceneObject& o = parent.addChild("Label");
    place(o, {0, 0}, {1, 1}, {0, 0});
    auto& t = o.add<Text>();
    t.setText(text);
    t.fontSize = size;
    t.alignment = TextAnchor::MiddleCenter;
    t.bold = true;
    t.setColor(color);
}

// `labelText` goes only to the click binding; the text on the button comes from a separate label()
// call.
Button& button(SceneObject& o, glm::vec4 color, const char* labelText, std::function<void()> action) {
    o.add<Image>().setColor(color);
    auto& b = o.add<Button>();
    b.bindings().bindHandler(PointerEventType::Click, b, labelText, std::move(action));
    return b;
}

// The link is copied into the handler, so `card` need not outlive the call that builds the advert.
std::function<void()> opener(const HouseAdCard& card) {
    return [link = card.storeLink] { Engine::current().system().openLink(link); };
}

SceneObject& canvasRoot(Scene& scene, const char* name, int sortOrder) {
    SceneObject& root = scene.create(name);
    root.add<Canvas>().sortOrder = sortOrder;
    return root;
}

}  // namespace

SceneObject& HouseAdView::buildBanner(Scene& scene, const HouseAdCard& card) {
    SceneObject& root = canvasRoot(scene, "HouseAdBanner", kBannerSortOrder);
    root.add<PointerOnly>();  // an advert never takes the menu focus or the car's keys
    SceneObject& strip = root.addChild("Card");
    // The anchor is the middle of the bottom edge; raising the strip by half its height rests its
    // lower side on that edge.
    place(strip, {0.5f, 0}, {0.5f, 0}, kBannerSize, {0, kBannerSize.y / 2});
    button(strip, {0.1f, 0.2f, 0.45f, 1}, kOpenLabel, opener(card));
    label(strip, card.title, 60, {1, 1, 1, 1});
    return root;
}

SceneObject& HouseAdView::buildInterstitial(Scene& scene, const HouseAdCard& card, std::function<void()> onClose) {
    SceneObject& root = canvasRoot(scene, "HouseAdInterstitial", kInterstitialSortOrder);
    SceneObject& backdrop = root.addChild("Backdrop");
    place(backdrop, {0, 0}, {1, 1}, {0, 0});
    backdrop.add<Image>().setColor({0, 0, 0, 0.85f});  // takes every hit: the game waits below

    SceneObject& card_ = root.addChild("Card");
    place(card_, {0.5f, 0.5f}, {0.5f, 0.5f}, {1600, 900});
    button(card_, {0.1f, 0.2f, 0.45f, 1}, kOpenLabel, opener(card));
    label(card_, card.title, 140, {1, 1, 1, 1});

    SceneObject& close = root.addChild("Close");
    // From the centre the card reaches 800 to the right and 450 down. The button spans 670 to 810
    // across and 320 to 460 down, so it sits on the lower right corner and sticks out by 10.
    place(close, {0.5f, 0.5f}, {0.5f, 0.5f}, {140, 140}, {740, -390});
    // The handler keeps a Ref and tests it, because the root may be gone by the time it runs.
    Ref<SceneObject> self(root);
    button(close, {0.8f, 0.1f, 0.1f, 1}, kCloseLabel, [self, onClose = std::move(onClose)] {
        // Switched off before the callback, so onClose runs with the advert already closed; an
        // empty onClose is allowed.
        if (self) self->setActive(false);
        if (onClose) onClose();
    });
    label(close, "X", 90, {1, 1, 1, 1});
    // Esc and the pad's B close the advert, and only the advert: it is the panel on top.
    close.add<KeyShortcut>(MenuNavigator::bindingOf(MenuNavigator::Key::Back));
    return root;
}

}  // namespace platform
