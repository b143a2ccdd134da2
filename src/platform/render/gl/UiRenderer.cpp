/*
 * Turns the scene's UI into a list of coloured quads in window pixels, then draws that list in two
 * passes. render() visits the elements canvas by canvas; element() works out turn, clip and
 * opacity and calls the methods for picture, ring, text and caret, which open an item and add
 * quads through rect(). Once the list is complete the plan sorts its items, the held ones are
 * redrawn into the layer if needed, and the live ones are drawn over it. The list pointer, turns,
 * clips, focus and hover are set afresh for each frame drawn.
 */
#include "platform/render/gl/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/gl/QuadBatch.h"
#include "platform/render/gl/TextLayout.h"
#include "platform/render/gl/TextureLibrary.h"
#include "platform/render/gl/UiAtlas.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MenuNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollClips.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayoutMemo.h"
#include "platform/ui/UiVisibility.h"

namespace platform {
namespace {

glm::vec2 apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1)); }

// The last column moves the pivot back to where it was. With pivot (10, 20) and 90 degrees, c is 0
// and s is -1, so the point (15, 20) goes to (10, 15): from right of the pivot to above it.
glm::mat3 turnAbout(glm::vec2 pivot, float degrees) {
    // Positive turns are anticlockwise on screen, where y grows downwards.
    const float a = glm::radians(-degrees), c = std::cos(a), s = std::sin(a);
    glm::mat3 r(1);
    r[0] = {c, s, 0};
    r[1] = {-s, c, 0};
    r[2] = {pivot.x - c * pivot.x + s * pivot.y, pivot.y - s * pivot.x - c * pivot.y, 1};
    return r;
}

// How far an element is turned anticlockwise in the canvas plane, in degrees: the direction its
// world x axis takes there (or its y axis, less a quarter turn, when x faces the viewer). For
// turns about the canvas normal alone this is the sum of the local z angles; a needle turned in
// 3D shows the shadow of its turn.
float planeTurn(const SceneObject& o) {
    const glm::quat q = o.transform().rotation();
    const glm::vec3 x = q * glm::vec3(1, 0, 0);
    // An x axis that projects to almost nothing has no dependable direction, so the y axis is used
    // instead.
    if (std::hypot(x.x, x.y) > 1e-4f) return glm::degrees(std::atan2(x.y, x.x));
    const glm::vec3 y = q * glm::vec3(0, 1, 0);
    // An unturned y axis points at 90 degrees, so taking 90 away gives 0 for it. The result can
    // fall below -180; turnFromParent() wraps the difference.
    return glm::degrees(std::atan2(y.y, y.x)) - 90;
}

// The turn of an element relative to its parent's, in (-180, 180].
float turnFromParent(const SceneObject& o) {
    float d = planeTurn(o) - (o.parent() ? planeTurn(*o.parent()) : 0.0f);
    // fmod leaves less than a full turn either way, so one correction is enough: 170 against a
    // parent at -170 gives 340, then -20.
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

TextAnchor anchorOf(Gui::Align a) {
    switch (a) {
        case Gui::Align::UpperCenter: return TextAnchor::UpperCenter;
        case Gui::Align::MiddleLeft: return TextAnchor::MiddleLeft;
        case Gui::Align::MiddleCenter: return TextAnchor::MiddleCenter;
        // An alignment without a case of its own is laid out from the upper left.
        default: return TextAnchor::UpperLeft;
    }
}

}  // namespace

// Adds one quad to the item begun last, so list_ must be set and beginItem() called first. Corners
// and texture coordinates run in the same order, from the top left through top right and bottom
// right to bottom left. A texture of 0 means the atlas.
void UiRenderer::rect(const UiRect& r, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color, const glm::mat3& m,
                      GLuint texture) {
    list_->add({{texture ? texture : atlasTexture_, texture != 0, QuadBatch::Blend::Alpha},
                {apply(m, {r.x, r.y}), apply(m, {r.x + r.width, r.y}), apply(m, {r.x + r.width, r.y + r.height}),
                 apply(m, {r.x, r.y + r.height})},
                {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}},
                color});
}

int UiRenderer::render(const Scene& scene, const Gui& gui, TextureLibrary& textures, int width, int height,
                       double seconds) {
    // Returning before start() leaves the plan's lists and histories as the last drawn frame left
    // them.
    if (width <= 0 || height <= 0) return 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const UiLayoutMemo memo;  // drawing changes no layout
    list_ = &plan_.start();
    turns_.clear();
    clips_ = {};
    const MenuNavigator* navigator = scene.findSystem<MenuNavigator>();
    focused_ = navigator ? navigator->focused() : nullptr;
    const EventSystem* events = scene.findSystem<EventSystem>();
    // While the keys work the menus the pointer is idle: its last place shows no hover.
    hovered_ = events && !focused_ ? events->receiverAt(events->lastPointerPosition()) : nullptr;
    for (const Canvas* canvas : Canvas::inDrawOrder(scene))
        canvas->forEachInDrawOrder([&](SceneObject& o) { element(o, textures, seconds); });
    // Lifts the clip left by the last element, which would otherwise cut the labels.
    list_->clipTo(std::nullopt);
    // All labels share this one item, marked as animated so that it is drawn live and stays above
    // the layer.
    list_->beginItem({&gui, 0}, true);
    labels(gui);
    list_ = nullptr;
    plan_.decide(width, height);

    // Bottom is the height and top is 0, so y grows downwards as in the UI's rectangles, and one
    // unit is one pixel.
    const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f);
    int calls = 0;
    if (plan_.redraw()) {
        layer_.beginRedraw(width, height);
        quads_.begin(pixels);
        calls += draw(UiLayerPlan::Use::Held);
        std::vector<UiDrawList::Bounds> held;
        for (std::size_t i = 0; i < plan_.list().items().size(); ++i)
            if (plan_.use(i) == UiLayerPlan::Use::Held) held.push_back(plan_.list().items()[i].bounds);
        layer_.endRedraw(held);
    }
    // The layer goes down before the live items. The plan has made live whatever overlaps an
    // earlier live item, so nothing held belongs above one.
    calls += layer_.composite();
    quads_.begin(pixels);
    return calls + draw(UiLayerPlan::Use::Live);
}

// Walks the list in its own order, so items of the same use keep their drawing order. The batch
// must have been begun with the projection; the flush at the end yields the number of draw calls.
int UiRenderer::draw(UiLayerPlan::Use use) {
    const UiDrawList& list = plan_.list();
    for (std::size_t i = 0; i < list.items().size(); ++i) {
        if (plan_.use(i) != use) continue;
        const UiDrawList::Item& item = list.items()[i];
        for (std::size_t q = item.first; q < item.first + item.count; ++q) {
            const UiDrawList::Quad& quad = list.quad(q);
            const glm::vec3 corners[4] = {glm::vec3(quad.corners[0], 0), glm::vec3(quad.corners[1], 0),
                                          glm::vec3(quad.corners[2], 0), glm::vec3(quad.corners[3], 0)};
            quads_.add(quad.state, corners, quad.uvs, quad.color);
        }
    }
    return quads_.flush();
}

void UiRenderer::element(const SceneObject& o, TextureLibrary& textures, double seconds) {
    const UiRect* shownIn = clips_.of(o);
    glm::mat3 m(1);
    if (o.parent())
        if (auto it = turns_.find(o.parent()); it != turns_.end()) m = it->second;
    const RectTransform* rt = o.get<RectTransform>();
    if (!rt || !rt->enabled()) {
        // An element without an enabled rectangle draws nothing but hands its parent's turn on to
        // its children.
        if (m != glm::mat3(1)) turns_[&o] = m;
        return;
    }
    // The element's own turn is applied first, about its unturned screen position, and the turns
    // of its ancestors after it.
    if (const float turn = turnFromParent(o); std::abs(turn) > 1e-3f) m = m * turnAbout(rt->screenPosition(), turn);
    // Stored before the visibility test, so children find it even if this element is not shown. A
    // missing entry stands for no turn.
    if (m != glm::mat3(1)) turns_[&o] = m;
    const float shown = UiVisibility::shown(o);
    if (shown <= 0) return;
    list_->clipTo(shownIn ? std::optional<UiDrawList::Bounds>({shownIn->min(), shownIn->max()}) : std::nullopt);
    const UiRect r = rt->screenRect();
    const Canvas* canvas = rt->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    // Picture, ring, text and caret are added in this order, so each lies over the ones before it.
    if (const Image* img = o.get<Image>(); img && img->enabled()) image(o, r, m, scale, shown, textures);
    if (&o == focused_) {
        list_->beginItem({&o, kFocusRing}, true);  // it pulses
        focusRing(r, m, scale, seconds);
    }
    if (const Text* t = o.get<Text>(); t && t->enabled()) text(o, r, m, scale, shown);
    if (const InputField* f = o.get<InputField>(); f && f->enabled() && f->focused()) editing(o, seconds);
}

void UiRenderer::image(const SceneObject& o, const UiRect& full, const glm::mat3& m, float scale, float shown,
                       TextureLibrary& textures) {
    const Image& img = *o.get<Image>();
    // A camera's picture may change whenever the camera draws into it.
    const TextureLibrary::RenderTarget* target = textures.findRenderTarget(img.sprite);
    // The item is begun before the early returns below, so a picture faded to nothing keeps its
    // place in the list, without quads.
    list_->beginItem({&o, kImage}, false, target ? target->asked : 0);
    glm::vec4 color = img.color();
    color.a *= shown;
    if (const Button* b = o.get<Button>(); b && b->enabled()) {
        // Disabled wins over pressed, and pressed over hover. The disabled tint also lowers alpha,
        // while hover leaves alpha alone and lifts a channel of 0.5 to 0.57.
        if (!b->clickable()) color *= kDisabledTint;
        else if (b->pressed()) color *= kPressedTint;
        else if (&o == hovered_) color = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1), kHoverLift), color.a);
    }
    if (color.a <= 0 || img.fillAmount() <= 0) return;
    // The shadow is a soft box: only boxes and rounded panels cast it, not shaped sprites.
    if (img.shadow > 0 && (img.sprite.empty() || img.sprite == "rounded"))
        if (const UiAtlas::Sprite* soft = atlas_.sprite("softShadow")) {
            // A light from above: the shadow spreads round the element and falls a little below.
            const float spread = img.shadow * scale;
            // The shadow follows the full box, even for a partly filled bar. With a spread of 10,
            // a box from 0 to 100 gets a shadow from -10 to 110 across and from -4 to 116 down.
            const UiRect s{full.x - spread, full.y - spread * 0.4f, full.width + 2 * spread, full.height + 2 * spread};
            nineSlice(*soft, s, 2 * spread, {0, 0, 0, kShadowAlpha * color.a}, m);
        }
    UiRect r = full;
    r.width *= img.fillAmount();
    if (target) {
        // A camera's picture the way round the camera sees it (only a mirror's material swaps
        // left and right); GL keeps pictures bottom row first.
        rect(r, {0, 1}, {img.fillAmount(), 0}, color, m, target->color);
        return;
    }
    // Without a sprite, or with one the atlas does not have, the box is a plain colour taken from
    // the atlas's white spot, so it needs no texture of its own.
    const UiAtlas::Sprite* s = img.sprite.empty() ? nullptr : atlas_.sprite(img.sprite);
    if (!s) {
        const glm::vec2 white{atlas_.whiteU(), atlas_.whiteV()};
        rect(r, white, white, color, m);
        return;
    }
    if (s->border <= 0) {
        // The picture is cut off rather than squeezed: half filled, a sprite from u 0.2 to 0.6 is
        // shown up to 0.4.
        rect(r, {s->u0, s->v0}, {s->u0 + (s->u1 - s->u0) * img.fillAmount(), s->v1}, color, m);
        return;
    }
    // Measured on the full box, so the corners do not shrink merely because the bar is less full.
    const float corner = 0.5f * s->border * std::min(full.width, full.height);
    nineSlice(*s, r, corner, color, m);
    if (const Button* b = o.get<Button>(); b && b->enabled() && img.sprite == "rounded")
        if (const UiAtlas::Sprite* gloss = atlas_.sprite("roundedGloss")) nineSlice(*gloss, r, corner, kGloss, m);
}

void UiRenderer::nineSlice(const UiAtlas::Sprite& s, const UiRect& r, float corner, glm::vec4 color,
                           const glm::mat3& m) {
    // Corners keep their shape, edges and middle stretch.
    const float cx = std::min(corner, r.width / 2), cy = std::min(corner, r.height / 2);
    // A box 100 wide with corners of 10 is cut at 0, 10, 90 and 100. If it is only 12 wide, the
    // corners take 6 each, the middle has no width and the test in the loop drops it.
    const float xs[4] = {r.x, r.x + cx, r.x + r.width - cx, r.x + r.width};
    const float ys[4] = {r.y, r.y + cy, r.y + r.height - cy, r.y + r.height};
    const float du = (s.u1 - s.u0) * s.border, dv = (s.v1 - s.v0) * s.border;
    const float us[4] = {s.u0, s.u0 + du, s.u1 - du, s.u1};
    const float vs[4] = {s.v0, s.v0 + dv, s.v1 - dv, s.v1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (xs[x + 1] > xs[x] && ys[y + 1] > ys[y])
                rect({xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]},
                     color, m);
}

void UiRenderer::focusRing(const UiRect& r, const glm::mat3& m, float scale, double seconds) {
    const UiAtlas::Sprite* frame = atlas_.sprite("roundedFrame");
    // Without the frame sprite there is no ring, and the item begun in element() stays empty.
    if (!frame) return;
    const float gap = MenuNavigator::kRingGap * scale;
    const UiRect ring{r.x - gap, r.y - gap, r.width + 2 * gap, r.height + 2 * gap};
    // A slow pulse draws the eye without flickering.
    const float pulse = 0.75f + 0.25f * static_cast<float>(std::sin(seconds * 5));
    // The pulse serves as alpha, running between 0.5 and 1 about once every 1.26 seconds.
    const glm::vec4 color{kFocusColor, pulse};
    nineSlice(*frame, ring, 0.15f * std::min(ring.width, ring.height), color, m);
}

void UiRenderer::text(const SceneObject& o, const UiRect& r, const glm::mat3& m, float scale, float shown) {
    const Text& t = *o.get<Text>();
    list_->beginItem({&o, kText}, false);
    glm::vec4 color = t.color();
    color.a *= shown;
    if (t.text().empty() || color.a <= 0) return;
    // Font sizes are in canvas units and become pixels here. A single word 200 wide in a box of
    // 150 then takes a size of 40 down to 30.
    float size = t.fontSize * scale;
    // One word wider than its box cannot wrap: it shrinks to fit, as a longer translation must.
    if (t.text().find_first_of(" \n") == std::string::npos)
        if (const float w = TextLayout(atlas_, {size, t.bold, t.alignment, false}).width(t.text()); w > r.width)
            size *= r.width / w;
    const TextLayout layout(atlas_, {size, t.bold, t.alignment, true});
    for (const TextLayout::Quad& q : layout.layout(t.text(), r))
        rect({q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0}, {q.u0, q.v0}, {q.u1, q.v1}, color, m);
}

void UiRenderer::editing(const SceneObject& o, double seconds) {
    const InputField& f = *o.get<InputField>();
    list_->beginItem({&o, kEditing}, true);  // the caret blinks
    // The caret is placed by the rectangle and font of the text component, which may sit on
    // another object than the field. Without that text or its rectangle nothing is drawn.
    const Text* shown = f.textComponent.get();
    const RectTransform* rt = shown ? shown->object().get<RectTransform>() : nullptr;
    if (!rt) return;
    const Canvas* canvas = rt->canvas();
    const TextLayout layout(
        atlas_, {shown->fontSize * (canvas ? canvas->scaleFactor() : 1), shown->bold, shown->alignment, false});
    const std::string text = f.shownText();
    const UiRect box = rt->screenRect();
    const glm::vec2 white{atlas_.whiteU(), atlas_.whiteV()};
    // Six hundredths of the line height, but at least 2 pixels: a line of 50 gives 3, a line of 20
    // gives 2.
    const float thickness = std::max(2.0f, layout.lineHeight() * 0.06f);
    if (!f.composition().empty()) {
        // Underlined and steady: the composition is not the field's text yet.
        const UiRect from = layout.caret(text, f.caret(), box);
        // With the field's caret at 3 and a composition 4 long, the underline runs from 3 to 7; a
        // composition cursor of 2 puts the blinking caret at 5.
        const UiRect to = layout.caret(text, f.caret() + f.composition().size(), box);
        rect({from.x, from.y + from.height - thickness, to.x - from.x, thickness}, white, white, shown->color(),
             glm::mat3(1));
    }
    if (std::fmod(seconds, 1.0) >= 0.5) return;  // the caret blinks: half a second on, half off
    const UiRect c = layout.caret(text, f.caret() + f.compositionCursor(), box);
    rect({c.x, c.y, thickness, c.height}, white, white, shown->color(), glm::mat3(1));
}

// Adds to the item that render() has begun. Labels are in window pixels already, so no canvas
// scale or turn is applied.
void UiRenderer::labels(const Gui& gui) {
    for (const Gui::Label& l : gui.labels()) {
        const TextLayout layout(atlas_,
                                {static_cast<float>(l.style.fontSize), false, anchorOf(l.style.alignment), true});
        const UiRect r{static_cast<float>(l.rect.x), static_cast<float>(l.rect.y), static_cast<float>(l.rect.width),
                       static_cast<float>(l.rect.height)};
        for (const TextLayout::Quad& q : layout.layout(l.text, r))
            rect({q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0}, {q.u0, q.v0}, {q.u1, q.v1}, l.style.color, glm::mat3(1));
    }
}

}  // namespace platform
