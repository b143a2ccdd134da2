#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

// The scene registry (by name and build index, in registration order) and the running scene.
// A load from a script takes effect at the end of the frame; an asynchronous one a few frames
// later, the old scene running meanwhile.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void add(std::string name, SceneBuilder builder);
    bool has(std::string_view name) const;
    int buildIndexOf(std::string_view name) const;  // -1 if unknown
    const std::vector<std::string>& names() const { return names_; }

    Scene* running() const { return running_.get(); }
    // The running scene's name, or the empty text before the first load.
    const std::string& runningName() const;

    // Replaces the running scene at the end of this frame. Unknown names load nothing.
    void load(std::string_view name);
    void load(int buildIndex);
    // Starts a load that replaces the running scene after kAsyncFrames frames.
    void loadAsync(std::string_view name);
    static constexpr int kAsyncFrames = 3;
    // 0..1 while an asynchronous load is under way, else -1.
    float asyncProgress() const;

    // Builds and starts a scene now, outside the frame (the console's `load`, the app's start).
    bool loadNow(std::string_view name);
    // End of frame: carries out a requested change, if any is due.
    void applyPending();
    // Ends the running scene (at exit).
    void unloadAll();

    // Told of every load (the replays' recorder): as the new scene begins to build, once the
    // scene it replaces has left, and once it is live.
    enum class LoadPhase { Building, OldLeft, Live };
    std::function<void(LoadPhase, const std::string& name)> onLoad;

private:
    int indexOf(std::string_view name) const;

    std::vector<std::string> names_;
    std::vector<SceneBuilder> builders_;
    std::unique_ptr<Scene> running_;
    int pending_ = -1;
    int asyncPending_ = -1;
    int asyncFramesLeft_ = 0;
};

}  // namespace platform
