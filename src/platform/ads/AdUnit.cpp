/*
 * Passes a unit's load to its scene's house-ad network and withdraws it when the unit goes.
 */
#include "platform/ads/AdUnit.h"

#include "platform/ads/HouseAdNetwork.h"
#include "platform/scene/Scene.h"

namespace platform {

AdUnit::AdUnit(Scene& scene, std::string unitId) : scene_(scene), unitId_(std::move(unitId)) {}

AdUnit::~AdUnit() {
    // The network queues raw pointers, so a dying unit must leave the queue.
    if (auto* network = scene_.findSystem<HouseAdNetwork>()) network->cancel(*this);
}

void AdUnit::requestFill(const AdRequest& request) { scene_.system<HouseAdNetwork>().request(*this, request); }

}  // namespace platform
