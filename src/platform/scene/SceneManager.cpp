/*
 * Keeps scene names and builders in two parallel lists and swaps the running scene for a newly
 * built one. Requests from load and loadAsync only record an index; applyPending later turns a due
 * one into a loadNow call, which does the build, the swap and the wake-up.
 */
#include "platform/scene/SceneManager.h"

#include "platform/scene/Scene.h"

namespace platform {

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() { unloadAll(); }

void SceneManager::add(std::string name, SceneBuilder builder) {
    names_.push_back(std::move(name));
    builders_.push_back(std::move(builder));
}

int SceneManager::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::has(std::string_view name) const { return indexOf(name) >= 0; }
int SceneManager::buildIndexOf(std::string_view name) const { return indexOf(name); }

const std::string& SceneManager::runningName() const {
    static const std::string none;
    return running_ ? running_->name() : none;
}

void SceneManager::load(std::string_view name) {
    const int i = indexOf(name);
    if (i >= 0) pending_ = i;
}

void SceneManager::load(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < static_cast<int>(names_.size())) pending_ = buildIndex;
}

void SceneManager::loadAsync(std::string_view name) {
    const int i = indexOf(name);
    // An unknown name or a second request leaves a countdown already under way untouched.
    if (i < 0 || asyncPending_ >= 0) return;  // one load at a time, as the loading overlay shows
    asyncPending_ = i;
    asyncFramesLeft_ = kAsyncFrames;
}

float SceneManager::asyncProgress() const {
    if (asyncPending_ < 0) return -1;
    // With three frames to wait, this reads 0, then 1/3, then 2/3 after successive applyPending
    // calls.
    return static_cast<float>(kAsyncFrames - asyncFramesLeft_) / kAsyncFrames;
}

bool SceneManager::loadNow(std::string_view name) {
    const int i = indexOf(name);
    if (i < 0) return false;
    // Build everything first, then make it the running scene, then wake it.
    const std::string& named = names_[i];
    if (onLoad) onLoad(LoadPhase::Building, named);
    auto next = std::make_unique<Scene>(named, i);
    builders_[i](*next);
    std::unique_ptr<Scene> old = std::move(running_);
    running_ = std::move(next);
    // The new scene is already the running one while the old scene's hooks run.
    if (old) old->shutDown();
    old.reset();
    // Cleared after the shutdown, so loads requested by the builder or the departing scene are
    // dropped, while those made during goLive stand.
    pending_ = -1;
    asyncPending_ = -1;
    if (onLoad) onLoad(LoadPhase::OldLeft, named);
    running_->goLive();
    if (onLoad) onLoad(LoadPhase::Live, named);
    return true;
}

void SceneManager::applyPending() {
    if (pending_ >= 0) {
        loadNow(names_[pending_]);
        return;
    }
    // An immediate request returns above, so it wins over the countdown, and loadNow then cancels
    // that.
    if (asyncPending_ >= 0 && --asyncFramesLeft_ <= 0) loadNow(names_[asyncPending_]);
}

void SceneManager::unloadAll() {
    if (running_) running_->shutDown();
    running_.reset();
}

}  // namespace platform
