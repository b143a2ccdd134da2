/*
 * Holds the link to a visible wheel and caches its rotation relative to the car until another
 * model is bound.
 */
#include "platform/carkit/CarWheel.h"

namespace platform::carkit {

void CarWheel::setModel(SceneObject* model) {
    model_ = Ref<SceneObject>(model);
    restKnown_ = false;
}

glm::quat CarWheel::modelRest(const glm::quat& carRotation) {
    if (!restKnown_ && model_) {
        rest_ = glm::inverse(carRotation) * model_->transform().rotation();
        restKnown_ = true;
    }
    return rest_;
}

}  // namespace platform::carkit
