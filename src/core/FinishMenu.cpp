#include "core/FinishMenu.h"

#include "platform/time/Time.h"

namespace core {

// start runs once per scene, so showing the panel again does not restart the countdown; a
// pause during it stretches the wait, since the wait counts scaled time.
void FinishMenu::start() { run(freeze()); }

platform::Sequence FinishMenu::freeze() {
    co_await wait(4);
    time().setTimeScale(0);
}

}  // namespace core
