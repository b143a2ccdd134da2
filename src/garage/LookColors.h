#pragma once
#include <array>

#include <glm/vec4.hpp>

#include "garage/ShopCatalogue.h"

// The colours of the paint, window-tint and light shops, item 0 being the free default. The
// shops put them on the car; the garage menus show them on the item buttons.
namespace garage {

struct PaintColor {
    glm::vec4 onChoosing;
    glm::vec4 atSceneStart;
};

// Item 0 is the free red. White is deliberately lighter after a scene start than right after
// choosing it.
// clang-format off
inline constexpr std::array<PaintColor, 14> kPaintColors = {{
    {{0.6f, 0, 0, 1}, {0.6f, 0, 0, 1}},
    {{0, 0, 0, 1}, {0, 0, 0, 1}},
    {{0.7f, 0.7f, 0.7f, 1}, {0.9f, 0.9f, 0.9f, 1}},
    {{0.1f, 0.3f, 0.6f, 1}, {0.1f, 0.3f, 0.6f, 1}},
    {{0.03f, 0.5f, 0.05f, 1}, {0.03f, 0.5f, 0.05f, 1}},
    {{0.65f, 0.6f, 0.03f, 1}, {0.65f, 0.6f, 0.03f, 1}},
    {{0.65f, 0, 0.7f, 1}, {0.65f, 0, 0.7f, 1}},
    {{0.05f, 0.55f, 0.65f, 1}, {0.05f, 0.55f, 0.65f, 1}},
    {{0.35f, 0.1f, 0.9f, 1}, {0.35f, 0.1f, 0.9f, 1}},
    {{0.7f, 0.35f, 0, 1}, {0.7f, 0.35f, 0, 1}},
    {{0.28f, 0.12f, 0, 1}, {0.28f, 0.12f, 0, 1}},
    {{0.2f, 0.3f, 0.4f, 1}, {0.2f, 0.3f, 0.4f, 1}},
    {{0.2f, 0.3f, 0.02f, 1}, {0.2f, 0.3f, 0.02f, 1}},
    {{0.4f, 0.4f, 0.4f, 1}, {0.4f, 0.4f, 0.4f, 1}},
}};
// clang-format on

// Item 0 is the free light tint; the same colour on choosing and at scene start.
// clang-format off
inline constexpr std::array<glm::vec4, 14> kTintColors = {{
    {0, 0, 0, 0.2f},      {0, 0, 0, 0.4f},     {0, 0, 0, 0.65f},     {0, 0, 0, 0.9f},    {1, 1, 0, 0.2f},
    {1, 0, 0, 0.2f},      {0, 0.9f, 1, 0.2f},  {0, 1, 0.2f, 0.2f},   {0, 1, 0.2f, 0.7f}, {1, 1, 1, 0.2f},
    {1, 1, 1, 0.7f},      {0.95f, 0.6f, 0, 0.2f}, {0, 0.25f, 0.95f, 0.2f}, {0, 0.25f, 0.95f, 0.7f},
}};
// clang-format on

// Light colour 0 is the free white; item 1 is a paid white.
inline constexpr std::array<glm::vec4, catalogues::kLightColors.itemCount + 1> kLightColorTable = {
    {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}, {1, 235.0f / 255, 4.0f / 255, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}}};

}  // namespace garage
