#pragma once

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

namespace scenes {

struct LoadingOverlayParts {
    platform::SceneObject& overlay;  // hidden; shown just before a scene load
    platform::Text& caption;         // "Loading..."
};

// A full-screen, input-blocking overlay with a caption and a bar that follows the load.
LoadingOverlayParts buildLoadingOverlay(platform::SceneObject& canvas);

}  // namespace scenes
