#include "platform/scene/FrameCall.h"

#include "platform/reflect/Reflection.h"

namespace platform {

void FrameCall::followFrame() {
    if (!target || !target->isActiveAndEnabled()) return;
    const Reflection table = Reflection::of(*target);
    if (const Reflection::Operation* op = table.findOperation(operation)) op->call();
}

}  // namespace platform
