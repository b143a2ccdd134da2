#pragma once
#include <cstddef>
#include <vector>

#include "platform/scene/SceneSystem.h"

namespace platform {

class AdUnit;
class Scene;
struct AdRequest;

// The local advert provider: there is no network, so adverts are the game's own cross-promotion
// cards (AdSettings::cards), served in turn. A load is answered once the settings' load delay has
// passed in real time, so adverts load while the game is paused; it fails when the settings say
// loads fail or the unit id is not one of the settings' two. One per scene.
class HouseAdNetwork final : public SceneSystem {
public:
    explicit HouseAdNetwork(Scene&) {}

    void request(AdUnit& unit, const AdRequest& request);
    void cancel(const AdUnit& unit);
    std::size_t pendingLoads() const { return pending_.size(); }

    void frame() override;

private:
    struct Pending {
        AdUnit* unit;
        double readyAt;  // unscaled seconds
    };
    std::vector<Pending> pending_;
    std::size_t nextCard_ = 0;
};

}  // namespace platform
