#pragma once
#include <functional>

#include <glm/vec2.hpp>

#include "platform/scene/Handle.h"

namespace platform {

class Scene;
class SceneObject;
struct HouseAdCard;

// The screens of the house adverts, drawn above the game's UI: pressing a card opens its store
// page through System::openLink. Built in the unit's scene on first show; they go with the scene.
class HouseAdView {
public:
    // The banner's strip in canvas units (its canvas fits the screen as the game's do), at the top
    // centre of the screen.
    static constexpr glm::vec2 kBannerSize{900, 140};

    // A strip at the top of the screen, the standard banner's place.
    static SceneObject& buildBanner(Scene& scene, const HouseAdCard& card);
    // A full-screen card with a close button, which runs onClose after hiding the card.
    static SceneObject& buildInterstitial(Scene& scene, const HouseAdCard& card, std::function<void()> onClose);

    // Labels of the card's bindings, for the console's `click`.
    static constexpr const char* kOpenLabel = "HouseAd.Open";
    static constexpr const char* kCloseLabel = "HouseAd.Close";
};

}  // namespace platform
