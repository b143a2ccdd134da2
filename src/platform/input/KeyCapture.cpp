#include "platform/input/KeyCapture.h"

#include "platform/scene/Component.h"

namespace platform {

void KeyCapture::wait(Component& owner, Taker taker) {
    owner_.rebind(&owner);
    taker_ = std::move(taker);
}

bool KeyCapture::waiting() const { return taker_ && !owner_.empty(); }

bool KeyCapture::waitingFor(const Component& owner) const { return waiting() && owner_.handled() == &owner; }

bool KeyCapture::take(int scancode) {
    if (!waiting()) return false;
    // The taker may start another wait: it is moved out first.
    Taker taker = std::move(taker_);
    cancel();
    taker(scancode);
    return true;
}

}  // namespace platform
