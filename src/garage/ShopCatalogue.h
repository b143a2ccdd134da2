#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/PrefsKeys.h"

namespace garage {

// Every item menu has 13 padlock slots; the light-colour menu has padlocks beyond its five items.
inline constexpr int kPadlockCount = 13;

// What a shop sells: item 0 is the free default (no part at all for spoilers and stickers), items
// 1..itemCount are paid. The item worn is the int under selectionKey; item k bought is the int
// flag flagKey(k).
struct ShopCatalogue {
    std::string_view selectionKey;
    std::string_view flagPrefix;
    int itemCount;
    std::array<int, kPadlockCount> prices;  // price of item k at [k - 1]

    bool isPaidItem(int item) const { return item >= 1 && item <= itemCount; }
    int price(int item) const { return prices[static_cast<std::size_t>(item - 1)]; }
    std::string flagKey(int item) const { return core::keys::keyFamily(flagPrefix, item); }
};

namespace catalogues {

namespace keys = core::keys;

inline constexpr ShopCatalogue kPaint{keys::kArabaRenk,
                                      keys::kColorN,
                                      13,
                                      {5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000}};
inline constexpr ShopCatalogue kWindowTint{
    keys::kArabaCam,
    keys::kWindowN,
    13,
    {2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000}};
inline constexpr ShopCatalogue kSpoilers{
    keys::kSpoiler,
    keys::kSpoilerN,
    13,
    {3000, 3000, 3000, 5000, 5000, 5000, 10000, 10000, 10000, 10000, 15000, 15000, 15000}};
inline constexpr ShopCatalogue kWheels{
    keys::kWheels,
    keys::kWheelN,
    13,
    {3000, 3000, 3000, 5000, 5000, 5000, 10000, 10000, 10000, 10000, 15000, 15000, 30000}};
inline constexpr ShopCatalogue kStickers{
    keys::kStickers,
    keys::kStickerN,
    13,
    {3000, 3000, 3000, 3000, 3000, 3000, 5000, 5000, 5000, 5000, 7000, 7000, 7000}};
// Padlocks 6..13 read flags that nothing writes, so they stay as the menu shows them.
inline constexpr ShopCatalogue kLightColors{
    keys::kLightColors, keys::kLightColorsN, 5, {10000, 10000, 10000, 10000, 10000}};

}  // namespace catalogues

// Changing the plate text costs this much each time; it has no flag.
inline constexpr int kPlateChangePrice = 500;

}  // namespace garage
