#pragma once
#include <array>

#include "scenes/GarageShopContext.h"

namespace scenes {

// Where the garage's menus are compact, each section panel takes the compact width: its item
// grids take fewer columns (shopui::itemMenu), what lies below a grid moves down as the grid
// grows, the close button goes inside its top left corner, and the panel's scroll view holds the
// taller whole. Call it once the shops have filled the panels.
void reflowSectionPanels(const std::array<GarageSectionSlot, kGarageSectionCount>& sections);

}  // namespace scenes
