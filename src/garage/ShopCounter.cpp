/*
 * Gathers a shop's money and dialogue fields and hands ShopPattern pointers to them, so the
 * pattern works on the very fields the scene filled in.
 */
#include "garage/ShopCounter.h"

#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/Text.h"

namespace garage {

void ShopCounter::reflect(platform::Reflection& r) {
    r.field("bu2", bu2);
    r.field("coinScore", coinScore);
    r.field("coinText", coinText);
    r.field("priceText", priceText);
    r.field("CashSound", CashSound);
    r.field("Tick", Tick);
    r.field("notEnough", notEnough);
    r.field("notSound", notSound);
}

ShopParts ShopCounter::parts(platform::Ref<platform::SoundSource>& click, platform::Ref<platform::SceneObject>& menu,
                             platform::Ref<platform::SceneObject>& buyDialogue,
                             std::array<platform::Ref<platform::SceneObject>, kPadlockCount>& padlocks) {
    // The order must follow the members of ShopParts: four are pointers to sounds and would
    // compile if swapped. Tick is the NO sound, notSound the too-few-coins one.
    return {&click, &Tick, &CashSound, &notSound, {&menu}, &buyDialogue, &padlocks, &notEnough, &bu2, &coinScore,
            &coinText, &priceText};
}

}  // namespace garage
