#pragma once
#include "garage/ShopPattern.h"
#include "platform/scene/Handle.h"

namespace platform {
class Reflection;
class SceneObject;
class SoundSource;
class Text;
}  // namespace platform

namespace garage {

// The fields that the spoiler, rim, sticker and light shops declare alike after their padlocks,
// in this order: what the buy dialogue works with. Members of the script, reflected under the
// script's name ("Spoilers.bu2").
struct ShopCounter {
    int bu2 = 0;  // pending item, 0 = none
    int coinScore = 0;
    platform::Ref<platform::Text> coinText;
    platform::Ref<platform::Text> priceText;  // the buy dialogue's price
    platform::Ref<platform::SoundSource> CashSound;
    platform::Ref<platform::SoundSource> Tick;  // the dialogue's NO
    platform::Ref<platform::SceneObject> notEnough;
    platform::Ref<platform::SoundSource> notSound;

    void reflect(platform::Reflection& r);
    // The pattern's view of a shop script made of these and the script's own menu fields.
    ShopParts parts(platform::Ref<platform::SoundSource>& click, platform::Ref<platform::SceneObject>& menu,
                    platform::Ref<platform::SceneObject>& buyDialogue,
                    std::array<platform::Ref<platform::SceneObject>, kPadlockCount>& padlocks);
};

}  // namespace garage
