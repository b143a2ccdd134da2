#pragma once
#include <string>

#include "platform/ads/AdSettings.h"
#include "platform/ads/AdUnit.h"
#include "platform/scene/Handle.h"

namespace platform {

class SceneObject;

enum class AdSize { Banner };  // the standard banner
enum class AdPosition { Top, Bottom };

// A banner: shown on its own once loaded. Loading -> Visible <-> Hidden -> Destroyed, or
// Loading -> Failed (never shown). Hiding or showing while it loads decides whether it appears
// once loaded; after destroy() both do nothing.
class BannerView final : public AdUnit {
public:
    enum class State { Created, Loading, Visible, Hidden, Failed, Destroyed };

    BannerView(Scene& scene, std::string unitId, AdSize size, AdPosition position)
        : AdUnit(scene, std::move(unitId)), size_(size), position_(position) {}

    void loadAd(const AdRequest& request);
    void hide();
    void show();
    void destroy();
    State state() const { return state_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    void filled(const HouseAdCard& card) override;
    void failed() override { state_ = State::Failed; }
    void showView(bool on);

    AdSize size_;
    AdPosition position_;
    State state_ = State::Created;
    bool wanted_ = true;  // shown once loaded
    bool loaded_ = false;
    Ref<SceneObject> view_;
};

}  // namespace platform
