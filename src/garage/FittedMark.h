#pragma once
#include <array>
#include <string>

#include "garage/ShopCatalogue.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class SceneObject;
}

namespace garage {

// Marks the tile of the item a shop has fitted, the one saved under its selection key, on one of
// the shop's item menus. Reads the store each frame the menu shows, so a purchase, a choice or a
// NO that falls back to the default moves the mark at once.
class FittedMark final : public platform::Script {
public:
    std::string_view className() const override { return "FittedMark"; }
    void reflect(platform::Reflection& r) override;

    std::string selectionKey;  // "ArabaRenk", "Spoiler", ...
    // The mark on the tile of item k (0 the default) at [k]; empty where this menu has no tile.
    std::array<platform::Ref<platform::SceneObject>, static_cast<std::size_t>(kPadlockCount) + 1> mark;

protected:
    void frame() override;
};

}  // namespace garage
