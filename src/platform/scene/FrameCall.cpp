/*
 * Finds the target's operation through reflection, caches it and calls it from followFrame.
 */
#include "platform/scene/FrameCall.h"

#include "platform/reflect/Reflection.h"

namespace platform {

void FrameCall::followFrame() {
    if (!target || !target->isActiveAndEnabled()) return;
    if (resolvedFor_ != target.get()) {
        resolvedFor_ = target.get();
        const Reflection table = Reflection::of(*target);
        const Reflection::Operation* op = table.findOperation(operation);
        // An unknown name caches an empty function, so later frames neither search again nor call.
        call_ = op ? op->call : std::function<void()>();
    }
    if (call_) call_();
}

}  // namespace platform
