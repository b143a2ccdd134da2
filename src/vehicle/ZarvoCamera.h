#pragma once
#include <array>

#include "platform/anim/Animation.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Button.h"

namespace vehicle {

// The car's four views, cycled by one button; the interior steering wheel's clips on the steering
// buttons; and the doors, boot and bonnet, each opened and closed by a button with two faces.
// The view starts at the scene's `sayi` with nothing applied, so the scene must build view 0.
class ZarvoCamera final : public platform::Script {
public:
    std::string_view className() const override { return "ZarvoCamera"; }
    void reflect(platform::Reflection& r) override;

    static constexpr float kInteriorVolume = 0.7f;
    static constexpr float kOutsideVolume = 0.45f;

    int sayi = 0;  // the current view, 0..3; other values only click
    platform::Ref<platform::SoundSource> click;
    platform::Ref<platform::Camera> Camera1;               // the chase camera: its component is switched
    platform::Ref<platform::SceneObject> Camera2;          // view 1, the driver's seat
    platform::Ref<platform::SceneObject> Camera3;          // view 2
    platform::Ref<platform::SceneObject> Camera4;          // view 3
    platform::Ref<platform::SceneObject> IcKamera;         // the cabin seen from inside
    platform::Ref<platform::SceneObject> DireksiyonGenel;  // the wheel as seen from outside
    platform::Ref<platform::SceneObject> IcDireksiyon;     // the wheel as seen from the seat
    platform::Ref<platform::SceneObject> Gosterge2;        // hidden in the interior view
    platform::Ref<platform::SceneObject> CarKarakter;      // the driver figure
    platform::Ref<platform::SoundSource> EngineSes;
    platform::Ref<platform::Animation> DireksiyonAnim;
    platform::Ref<platform::Animation> kapilar, Bagaj, kaput;
    platform::Ref<platform::SoundSource> bagajOpenSes, bagajCloseSes;
    platform::Ref<platform::SceneObject> kapilarButon1, bagajButon1, kaputButon1;  // open faces
    platform::Ref<platform::SceneObject> kapilarButon2, bagajButon2, kaputButon2;  // close faces
    platform::Ref<platform::Button> kapilarImage1, bagajImage1, kaputImage1;       // open buttons
    platform::Ref<platform::Button> kapilarImage2, bagajImage2, kaputImage2;       // close buttons

    void CameraDegis();
    // Shows view 0..3 at once, without the click (a replay's camera choice); others do nothing.
    void showView(int view);
    // What the views switch, as it stands now (the driver may be out of the car), and putting it
    // back: a replay's camera uses the views and then leaves everything as it found it.
    struct Shown {
        int view;
        bool chase;
        std::array<bool, 8> objects;  // in viewObjects() order
        float engineVolume;
    };
    Shown shown() const;
    void restore(const Shown& s);
    void KapilarAc();
    void KapilarKapat();
    void BagajAc();
    void BagajKapat();
    void KaputAc();
    void KaputKapat();
    void DireksiyonSolButon();
    void DireksiyonSolButonBirak();
    void DireksiyonSagButon();
    void DireksiyonSagButonBirak();

private:
    // One opening part and its button's two faces.
    struct Part {
        platform::Ref<platform::Animation>& animation;
        platform::Ref<platform::SceneObject>& openFace;
        platform::Ref<platform::SceneObject>& closeFace;
        platform::Ref<platform::Button>& openButton;
        platform::Ref<platform::Button>& closeButton;
        std::string_view openClip;
        std::string_view closeClip;
    };
    Part doors();
    Part boot();
    Part bonnet();

    // Both run 1 s, their own button not clickable meanwhile; neither checks the part's state.
    platform::Sequence open(Part p);   // clip and opening sound at once, then the faces swap
    platform::Sequence close(Part p);  // clip at once, the closing sound with the face swap
    void applyView(int view);
    std::array<const platform::Ref<platform::SceneObject>*, 8> viewObjects() const;
    void playSteering(std::string_view clip);
};

}  // namespace vehicle
