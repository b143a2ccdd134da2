#pragma once
#include <array>

#include <glm/vec4.hpp>

#include "scenes/PoliceCarModel.h"

// The shop catalogue's looks: one table each for spoilers, sticker sets and rim sets. Item N of
// the shop is row N - 1 (spoilers, stickers) or row N (rims, row 0 being the default rims).
namespace scenes::designs {

struct SpoilerDesign {
    float span;   // wing width, across the car
    float chord;  // wing depth, along the car
    float thickness;
    float standHeight;  // above the boot lid; 0 = a lip spoiler sitting on the lid
    float pitch;        // degrees, nose up
    bool painted;       // in the car's paint; else in `color`
    glm::vec4 color;
};

inline constexpr glm::vec4 kBlack{0.06f, 0.06f, 0.07f, 1};
inline constexpr glm::vec4 kCarbon{0.15f, 0.15f, 0.17f, 1};
inline constexpr glm::vec4 kChrome{0.82f, 0.84f, 0.88f, 1};
inline constexpr glm::vec4 kGold{0.85f, 0.68f, 0.2f, 1};
inline constexpr glm::vec4 kRed{0.8f, 0.08f, 0.08f, 1};
inline constexpr glm::vec4 kBlue{0.1f, 0.25f, 0.85f, 1};
inline constexpr glm::vec4 kWhite{0.95f, 0.95f, 0.95f, 1};
inline constexpr glm::vec4 kYellow{0.95f, 0.8f, 0.1f, 1};
inline constexpr glm::vec4 kGreen{0.1f, 0.7f, 0.25f, 1};
inline constexpr glm::vec4 kOrange{0.95f, 0.45f, 0.05f, 1};

// clang-format off
inline constexpr std::array<SpoilerDesign, kSpoilerModels> kSpoilers = {{
    {1.40f, 0.18f, 0.05f, 0.00f, 0, true, kBlack},     // 1: lip
    {1.50f, 0.22f, 0.05f, 0.00f, 8, false, kBlack},    // 2: ducktail
    {1.60f, 0.25f, 0.04f, 0.12f, 4, true, kBlack},     // 3: low wing
    {1.60f, 0.28f, 0.04f, 0.18f, 6, false, kBlack},    // 4
    {1.70f, 0.30f, 0.04f, 0.22f, 8, false, kCarbon},   // 5
    {1.70f, 0.26f, 0.05f, 0.16f, 2, false, kChrome},   // 6
    {1.80f, 0.32f, 0.04f, 0.28f, 10, true, kBlack},    // 7: high wing
    {1.80f, 0.34f, 0.04f, 0.30f, 12, false, kCarbon},  // 8
    {1.75f, 0.30f, 0.05f, 0.26f, 6, false, kRed},      // 9
    {1.75f, 0.30f, 0.05f, 0.26f, 6, false, kBlue},     // 10
    {1.90f, 0.38f, 0.04f, 0.36f, 14, false, kCarbon},  // 11: race wing
    {1.90f, 0.40f, 0.04f, 0.40f, 16, false, kGold},    // 12
    {1.95f, 0.42f, 0.05f, 0.45f, 18, true, kBlack},    // 13
}};
// clang-format on

struct StickerDesign {
    int stripes;  // horizontal stripes along each side
    float stripeHeight;
    float length;  // along the car
    bool bonnet;   // a stripe down the bonnet and roof too
    bool checker;  // a chequered band in place of plain stripes
    glm::vec4 color;
};

// clang-format off
inline constexpr std::array<StickerDesign, kStickerSets> kStickers = {{
    {1, 0.08f, 3.6f, false, false, kBlue},    // 1
    {2, 0.05f, 3.6f, false, false, kBlue},    // 2
    {1, 0.10f, 3.6f, false, false, kRed},     // 3
    {2, 0.05f, 3.6f, false, false, kRed},     // 4
    {1, 0.06f, 2.4f, true, false, kBlack},    // 5
    {1, 0.12f, 3.8f, false, true, kBlack},    // 6: chequered band
    {3, 0.04f, 3.4f, false, false, kYellow},  // 7
    {1, 0.08f, 3.0f, true, false, kGreen},    // 8
    {2, 0.06f, 3.6f, true, false, kOrange},   // 9
    {1, 0.16f, 3.8f, false, true, kBlue},     // 10
    {3, 0.05f, 3.8f, true, false, kWhite},    // 11
    {1, 0.10f, 3.8f, true, false, kGold},     // 12
    {2, 0.08f, 3.8f, true, true, kRed},       // 13
}};
// clang-format on

struct RimDesign {
    int spokes;         // 0 = a solid disc
    float rimDiameter;  // of the 0.7 m wheel
    float tyreWidth;
    glm::vec4 color;
};

// clang-format off
inline constexpr std::array<RimDesign, kRimSets> kRims = {{
    {5, 0.42f, 0.24f, {0.6f, 0.6f, 0.62f, 1}},  // 0: the default steel rims
    {5, 0.46f, 0.24f, kChrome},                 // 1
    {6, 0.46f, 0.25f, kBlack},                  // 2
    {0, 0.44f, 0.24f, kWhite},                  // 3
    {7, 0.48f, 0.25f, kChrome},                 // 4
    {8, 0.48f, 0.26f, kGold},                   // 5
    {4, 0.48f, 0.26f, kRed},                    // 6
    {10, 0.50f, 0.26f, kChrome},                // 7
    {5, 0.50f, 0.27f, kBlue},                   // 8
    {6, 0.52f, 0.27f, kCarbon},                 // 9
    {12, 0.52f, 0.27f, kChrome},                // 10
    {3, 0.54f, 0.28f, kYellow},                 // 11
    {9, 0.54f, 0.28f, kGreen},                  // 12
    {14, 0.56f, 0.29f, kGold},                  // 13
}};
// clang-format on

}  // namespace scenes::designs
