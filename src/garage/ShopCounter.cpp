/*
 * Registers the buy dialogue's fields for scripts that hold a single ShopPattern, some from the
 * shared counter and some from the shop's own parts.
 */
#include "garage/ShopCounter.h"

#include "garage/ShopPattern.h"
#include "platform/audio/SoundSource.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace garage {

void reflectDialogueFields(platform::Reflection& r, ShopCounter& counter, ShopPattern& shop) {
    r.field("bu2", shop.parts.pending);
    r.field("coinScore", counter.coinScore);
    r.field("coinText", counter.coinText);
    r.field("priceText", shop.parts.priceText);
    r.field("CashSound", counter.CashSound);
    // The scene name is Tick, but this is the sound ShopPattern::no plays.
    r.field("Tick", counter.noSound);
    r.field("notEnough", counter.notEnough);
    r.field("notSound", counter.notSound);
}

}  // namespace garage
