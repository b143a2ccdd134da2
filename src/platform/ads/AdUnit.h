#pragma once
#include <string>

namespace platform {

class HouseAdNetwork;
class Scene;
struct AdRequest;
struct HouseAdCard;

// What an interstitial and a banner share: a unit id and one outstanding load with the scene's
// house-ad network, which answers after the load delay with a card or a failure. A unit lives no
// longer than its scene.
class AdUnit {
public:
    AdUnit(Scene& scene, std::string unitId);
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;
    virtual ~AdUnit();

    const std::string& unitId() const { return unitId_; }

protected:
    // Starts a load; filled or failed follows from a later frame. A new request replaces one
    // still outstanding.
    void requestFill(const AdRequest& request);
    Scene& scene() const { return scene_; }

private:
    friend class HouseAdNetwork;
    virtual void filled(const HouseAdCard& card) = 0;
    virtual void failed() = 0;

    Scene& scene_;
    std::string unitId_;
};

}  // namespace platform
