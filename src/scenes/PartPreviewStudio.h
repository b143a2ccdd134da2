#pragma once
#include <string>

namespace platform {
class Scene;
}

namespace scenes {

enum class PreviewPart { Spoiler, Rims, Stickers };

// The texture a shop tile shows for an item: "preview/spoiler3", "preview/rims0", ...
std::string partPreviewTexture(PreviewPart part, int item);

// A copy of the police car standing far off the garage, with a camera and a lamp, that takes a
// picture of every spoiler (1..13), rim set (0..13) and sticker set (1..13) into its tile's
// texture in the garage's first frames, then switches itself off.
void buildPartPreviewStudio(platform::Scene& scene);

}  // namespace scenes
