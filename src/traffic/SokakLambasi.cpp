/*
 * Filters collisions by tag and leaves the delayed destruction to a sequence, so the collision
 * callback itself does not wait.
 */
#include "traffic/SokakLambasi.h"

#include "core/SceneNames.h"
#include "platform/scene/SceneObject.h"

namespace traffic {

void SokakLambasi::collisionEnter(const platform::Contact& c) {
    if (c.tag() == core::names::kTagPlayer) run(clearAway());
}

platform::Sequence SokakLambasi::clearAway() {
    co_await wait(10);
    object().destroy();
}

}  // namespace traffic
