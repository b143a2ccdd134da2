#pragma once
#include <unordered_map>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/UiAtlas.h"
#include "platform/render/gl/UiLayer.h"
#include "platform/render/gl/UiLayerPlan.h"
#include "platform/ui/ScrollClips.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Gui;
class QuadBatch;
class Scene;
class SceneObject;
class TextureLibrary;

// Draws a scene's screen-space UI over the world, canvas by canvas in drawing order: images
// (plain, sprite masks, nine-sliced rounded panels, camera pictures, partly filled bars), texts,
// buttons with their hover, pressed and disabled looks and the menu focus's ring, and a blinking
// caret in the focused input field, with an input method's composition underlined; touch controls
// faded as UiVisibility says; then the immediate-mode labels on top. Elements turn by their local
// z rotation. What stands still is drawn once into a layer and laid over each frame; only what
// moves is drawn every frame (UiLayerPlan says which is which). What a scroll view holds is cut
// to the area it shows in (ScrollClips).
class UiRenderer {
public:
    UiRenderer(const UiAtlas& atlas, GLuint atlasTexture, QuadBatch& quads)
        : atlas_(atlas), atlasTexture_(atlasTexture), quads_(quads) {}

    // `seconds` drives the caret's blink. Returns the draw calls made.
    int render(const Scene& scene, const Gui& gui, TextureLibrary& textures, int width, int height, double seconds);
    // How many times the still layer has been drawn.
    int layerRedraws() const { return layer_.redraws(); }

    // Button looks: colour multipliers of a button's own image.
    static constexpr glm::vec4 kPressedTint{0.78f, 0.78f, 0.78f, 1};
    static constexpr glm::vec4 kDisabledTint{0.6f, 0.6f, 0.6f, 0.55f};
    static constexpr float kHoverLift = 0.14f;          // toward white, under the mouse
    static constexpr glm::vec4 kGloss{1, 1, 1, 0.16f};  // over rounded buttons
    static constexpr float kShadowAlpha = 0.55f;
    static constexpr glm::vec3 kFocusColor{1, 0.85f, 0.3f};  // the ring round the focused element

private:
    // The parts of an element, each an item of the draw list.
    enum Part { kImage, kFocusRing, kText, kEditing };

    void element(const SceneObject& o, TextureLibrary& textures, double seconds);
    // `shown` is the share of the element that shows (UiVisibility::shown), multiplying its alpha.
    void image(const SceneObject& o, const UiRect& full, const glm::mat3& m, float scale, float shown,
               TextureLibrary& textures);
    void nineSlice(const UiAtlas::Sprite& s, const UiRect& r, float corner, glm::vec4 color, const glm::mat3& m);
    void focusRing(const UiRect& r, const glm::mat3& m, float scale, double seconds);
    void text(const SceneObject& o, const UiRect& r, const glm::mat3& m, float scale, float shown);
    // The caret of the field being edited, and the underline of its composition.
    void editing(const SceneObject& o, double seconds);
    void labels(const Gui& gui);
    void rect(const UiRect& r, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color, const glm::mat3& m, GLuint texture = 0);
    // Draws the list's items of that use (the layer's or the live ones) through the batch.
    int draw(UiLayerPlan::Use use);

    const UiAtlas& atlas_;
    GLuint atlasTexture_;
    QuadBatch& quads_;
    UiLayerPlan plan_;
    UiLayer layer_;
    UiDrawList* list_ = nullptr;                               // this frame's, while it is built
    std::unordered_map<const SceneObject*, glm::mat3> turns_;  // this frame's rotated elements
    ScrollClips clips_;                                        // this frame's: where what scroll views hold shows
    const SceneObject* focused_ = nullptr;                     // this frame's menu focus, if shown
    const SceneObject* hovered_ = nullptr;                     // the element under the mouse
};

}  // namespace platform
