#pragma once
#include "platform/scene/ComponentList.h"
#include "platform/scene/SceneSystem.h"

namespace platform {

class Scene;
class SoundSource;

// A scene's active sound sources: advances their cursors once a frame and lists them for the
// mixer.
class SoundSources final : public SceneSystem {
public:
    explicit SoundSources(Scene&) {}

    void add(SoundSource& s) { live_.add(s); }
    void remove(SoundSource& s) { live_.remove(s); }
    void frame() override;

    // Visits every active source, playing or not, in activation order.
    template <class F>
    void forEach(F&& f) const {
        live_.forEach(f);
    }

private:
    ComponentList<SoundSource> live_;
};

}  // namespace platform
