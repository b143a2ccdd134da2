#pragma once

namespace core {
class Genel;
}

namespace scenes {

struct CabinParts;
struct PlayerCarParts;
struct WorldMenuParts;

// The car's view switch and opening parts on the dashboard: ZarvoCamera on the player car, wired
// to the chase camera, the cabin's views and parts, the steering arrows, and the engine sound and
// second dial that the instruments built (call it after them);
// the VIEW button (key C) and, for the doors, boot and bonnet, an open and a close face each. The
// cabin's views switch on and off with "CarCamera", the rig that holds every car view.
void buildCarViewControls(core::Genel& genel, const PlayerCarParts& player, const WorldMenuParts& menus,
                          const CabinParts& cabin);

}  // namespace scenes
