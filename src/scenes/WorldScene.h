#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// "OyunYedek": the world with every playing area at once (city, race track, stunt map,
// parking area, level containers, traffic container), the police cars, the walking character,
// the driving interface and the world's menus. Genel switches it to the chosen mode at start.
void buildWorldScene(platform::Scene& scene);

}  // namespace scenes
