/*
 * Stages shop parts for their pictures, one shot a frame.
 */
#include "garage/PartPreviews.h"

#include "platform/reflect/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace garage {

void PartPreviews::reflect(platform::Reflection& r) { r.field("camera", camera); }

void PartPreviews::frame() {
    if (platform::SceneObject* last = shown_.get()) last->setActive(false);
    platform::Camera* cam = camera.get();
    // The last part is hidden before this test, so the frame after the final shot turns it off and
    // then the studio; with no camera set, the studio goes off at once.
    if (next_ >= shots.size() || !cam) {
        object().setActive(false);
        return;
    }
    const Shot& shot = shots[next_++];
    if (platform::SceneObject* part = shot.part.get()) part->setActive(true);
    shown_ = shot.part;
    cam->renderTexture = shot.texture;
    cam->object().transform().setLocalPosition(shot.eye);
    cam->object().transform().lookAt(object().transform().transformPoint(shot.target));
}

}  // namespace garage
