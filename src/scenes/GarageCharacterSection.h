#pragma once

namespace scenes {

struct GarageShopContext;

// The garage's CHARACTER section: the four walking characters on a stand beside the car, and
// in the section's panel the browser's arrows and four dots (CharacterSelect on the panel, so it
// starts with the garage).
void buildCharacterSection(const GarageShopContext& context);

}  // namespace scenes
