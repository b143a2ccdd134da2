#pragma once
#include "platform/scene/Handle.h"

namespace platform {
class Animation;
class Animator;
class SceneObject;
}  // namespace platform

namespace garage {

// The garage camera of ZarvoColor: it sways slowly over the whole car in the overview and glides
// to a close-up station, looking at a gliding look point, once a section is opened. Every glide is
// a fixed fraction per frame, not scaled by frame time.
class GarageCamera {
public:
    template <class T>
    using Ref = platform::Ref<T>;

    // The overview and the customisation sections, each with its station (the table is in the
    // source).
    enum class Section { Back, Colors, Window, Spoilers, Wheels, Plate, Stickers, Camber, BackDetail, LightColor };

    bool hareket = false;        // the camera glides to `git` and looks at `burayaBak`
    bool targetHareket = false;  // `burayaBak` glides to `burayaBakDef`
    bool ok = false;             // sway direction: false towards targetNew, true towards targetNew2
    bool genelOk = false;        // a close-up section is open; the overview sway stops
    Ref<platform::SceneObject> targetNew, targetNew2;  // the two ends of the sway
    Ref<platform::SceneObject> camera;
    Ref<platform::SceneObject> git;           // the station marker the camera glides to
    Ref<platform::SceneObject> burayaBak;     // the point the camera looks at
    Ref<platform::SceneObject> burayaBakDef;  // where that point glides to
    Ref<platform::Animation> windowAnim, colorAnim, spoilerAnim, wheelAnim;
    Ref<platform::Animator> carAnimator;

    // Entering the garage view: the camera marker goes to the entry station and the camera
    // starts gliding; the look point and the sway stay as they are.
    void enter();
    // A section's station: its camera and look point, its menu animation, and the sway off for a
    // close-up (on again for the overview). A close-up of the car's body stops its animator.
    void open(Section section);
    // The per-frame step, in this order: the overview sway, the station glide, the look-point glide.
    void frame();

private:
    platform::Animation* menuAnimation(int which) const;
};

}  // namespace garage
