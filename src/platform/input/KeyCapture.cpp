#include "platform/input/KeyCapture.h"

#include "platform/engine/Engine.h"
#include "platform/replay/RunTape.h"
#include "platform/scene/Component.h"

namespace platform {

void KeyCapture::wait(Component& owner, Taker taker) {
    owner_.rebind(&owner);
    taker_ = std::move(taker);
}

bool KeyCapture::waiting() const { return taker_ && !owner_.empty(); }

bool KeyCapture::waitingFor(const Component& owner) const { return waiting() && owner_.handled() == &owner; }

bool KeyCapture::take(const Press& press) {
    if (!waiting()) return false;
    if (Engine::exists()) Engine::current().tape().pressCaptured(press.scancode, press.padButton);
    // The taker may start another wait: it is moved out first, and put back only when it passed
    // on the press and started none.
    Taker taker = std::move(taker_);
    RefBase owner = owner_;
    cancel();
    if (!taker(press) && !waiting()) {
        taker_ = std::move(taker);
        owner_ = owner;
    }
    return true;
}

}  // namespace platform
