/*
 * Builds the banner's view when its load is filled and tracks whether it should be seen. The wish
 * set by show() or hide() is kept apart from the state, so a call made during loading takes effect
 * in filled().
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/HouseAdNetwork.h"
#include "platform/ads/HouseAdView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void BannerView::loadAd(const AdRequest& request) {
    if (state_ == State::Destroyed) return;
    state_ = State::Loading;
    requestFill(request);
}

void BannerView::filled(const HouseAdCard& card) {
    loaded_ = true;
    view_ = HouseAdView::buildBanner(scene(), card);
    showView(wanted_);
}

void BannerView::hide() {
    if (state_ == State::Destroyed) return;
    wanted_ = false;
    if (loaded_) showView(false);
}

void BannerView::show() {
    if (state_ == State::Destroyed) return;
    wanted_ = true;
    if (loaded_) showView(true);
}

void BannerView::destroy() {
    if (state_ == State::Destroyed) return;
    hide();
    scene().system<HouseAdNetwork>().cancel(*this);  // a banner still loading never appears
    if (view_) view_->destroy();
    // Set last: hide() returns early once the state is Destroyed, and its showView() call would
    // overwrite it.
    state_ = State::Destroyed;
}

void BannerView::showView(bool on) {
    if (view_) view_->setActive(on);
    state_ = on ? State::Visible : State::Hidden;
}

}  // namespace platform
