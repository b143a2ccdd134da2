#pragma once
#include "platform/scene/Handle.h"

namespace platform {
class Reflection;
class SceneObject;
class SoundSource;
class Text;
}  // namespace platform

namespace garage {

class ShopPattern;

// What the shops of one script share: the sounds, the not-enough panel and the balance on show.
// The script owns it, for one script may hold two shops (paint and tint), and hands it to each of
// its ShopPatterns; the script reflects its fields under the names its scene wires.
struct ShopCounter {
    platform::Ref<platform::SoundSource> click;    // every choice
    platform::Ref<platform::SoundSource> noSound;  // the buy dialogue's NO
    platform::Ref<platform::SoundSource> CashSound;
    platform::Ref<platform::SoundSource> notSound;
    platform::Ref<platform::SceneObject> notEnough;
    int coinScore = 0;  // the balance last shown
    platform::Ref<platform::Text> coinText;
};

// The fields the spoiler, rim, sticker and light shops declare alike after their padlocks, in
// this order: what the buy dialogue works with ("Spoilers.bu2", "Spoilers.Tick").
void reflectDialogueFields(platform::Reflection& r, ShopCounter& counter, ShopPattern& shop);

}  // namespace garage
