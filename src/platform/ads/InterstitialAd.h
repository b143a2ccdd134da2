#pragma once
#include <string>

#include "platform/ads/AdSettings.h"
#include "platform/ads/AdUnit.h"
#include "platform/scene/Handle.h"

namespace platform {

class SceneObject;

// A full-screen advert: loaded once, shown at most once. Created, Loading -> Loaded -> Shown ->
// Closed, or Loading -> Failed (nothing is ever shown then). No load repeats by itself.
class InterstitialAd final : public AdUnit {
public:
    enum class State { Created, Loading, Loaded, Failed, Shown, Closed };

    InterstitialAd(Scene& scene, std::string unitId) : AdUnit(scene, std::move(unitId)) {}

    void loadAd(const AdRequest& request);
    bool isLoaded() const { return state_ == State::Loaded; }
    // Shows the loaded card; does nothing unless isLoaded().
    void show();
    State state() const { return state_; }

private:
    void filled(const HouseAdCard& card) override;
    void failed() override { state_ = State::Failed; }

    State state_ = State::Created;
    HouseAdCard card_;
    Ref<SceneObject> view_;
};

}  // namespace platform
