#pragma once
#include <array>
#include <cstddef>
#include <functional>

#include "garage/ShopCatalogue.h"
#include "garage/ShopCounter.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

namespace garage {

// Where a shop departs from the common pattern.
struct ShopRules {
    bool flagTestBeforePreview = false;  // rims and stickers test the flag, then show the item
    bool defaultChoiceSaves = true;      // the sticker take-off leaves the saved set saved
    bool padlocksOnlyInGarage = false;   // scripts that also dress the world car
};

// How a shop puts its items on the car.
struct ShopHooks {
    std::function<void(int item)> preview;    // a choice or NO: show item 0..N at once
    std::function<void(int item)> showSaved;  // scene start: the saved item, only for 0..N
    std::function<void()> afterChoice;        // after every choice, the default's too; may be empty
    std::function<void()> afterTooFewCoins;   // end of the not-enough branch; may be empty
};

// One shop's parts of the scene and its pending item, owned by its pattern: the garage's builder
// fills them and the shop script reflects them under the names its scene wires.
struct ShopParts {
    static constexpr std::size_t kMenuCount = 2;  // paint's item menu is two panels
    using Padlocks = std::array<platform::Ref<platform::SceneObject>, kPadlockCount>;

    std::array<platform::Ref<platform::SceneObject>, kMenuCount> itemMenus;  // shown and hidden together
    platform::Ref<platform::SceneObject> buyDialogue;
    Padlocks padlocks;                        // padlock k at [k - 1]
    int pending = 0;                          // the paid item being offered, 0 for none
    platform::Ref<platform::Text> priceText;  // in the buy dialogue: the offered item's price
};

// The pattern every garage shop follows: choose an item (owned: worn at once; not owned: offered
// in the buy dialogue), YES buys through tryBuy, NO falls back to the default, and the scene-start
// step puts the saved item on the car and opens the padlocks of bought items. Reads the store by
// key at the moment it needs a value.
class ShopPattern {
public:
    // `counter` is the script's, shared by its shops; it must outlive the pattern.
    ShopPattern(const ShopCatalogue& catalogue, ShopRules rules, ShopCounter& counter, ShopHooks hooks);

    const ShopCatalogue& catalogue() const { return catalogue_; }
    ShopParts parts;

    // Scene start: applySavedSelection, then hideOwnedPadlocks.
    void sceneStart();
    // Shows the saved item; a saved value outside 0..N shows nothing.
    void applySavedSelection();
    // Hides padlock k for each k whose flag reads exactly 1; never shows one. Only in the garage
    // scene when the rules say so.
    void hideOwnedPadlocks();

    // Paid item 1..N.
    void choose(int item);
    // The free default (or the button that takes the part off).
    void chooseDefault();
    // The buy dialogue's buttons.
    void yes();
    void no();

    // coinScore = "coin", shown as "#,##0".
    void refreshCoins();

private:
    void setMenusShown(bool shown);
    void offer(int item);

    const ShopCatalogue& catalogue_;
    ShopRules rules_;
    ShopCounter& counter_;
    ShopHooks hooks_;
};

}  // namespace garage
