/*
 * Calls a named operation of the target script from the frame's follow pass, keeping the looked-up
 * function until the target changes.
 */
#include "platform/scene/FrameCall.h"

#include "platform/reflect/Reflection.h"

namespace platform {

void FrameCall::followFrame() {
    Script* script = target.get();
    if (!script || !script->isActiveAndEnabled()) return;
    if (resolvedFor_ != script) {
        resolvedFor_ = script;
        const Reflection table = Reflection::of(*script);
        const Reflection::Operation* op = table.findOperation(operation);
        // An unknown name leaves call_ empty, so nothing runs and no search repeats.
        call_ = op ? op->call : std::function<void()>();
    }
    if (call_) call_();
}

}  // namespace platform
