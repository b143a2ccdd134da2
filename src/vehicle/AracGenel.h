#pragma once
#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Image.h"

namespace vehicle {

// The police equipment of the driving screen: two sirens, the buzzers, the radio, two lamp
// groups, the indicators and the hazard lights. Each operation is bound to its own button; it
// starts or stops a sound, switches a light object of the player car or a dashboard arrow, and
// tints the button's image grey while its function is engaged, white while it is not. Any
// blinking or ticking comes from the light objects and sounds themselves. Every function is off
// when the scene starts; the light objects keep the scene's activation until a button is pressed.
class AracGenel final : public platform::Script {
public:
    std::string_view className() const override { return "AracGenel"; }
    void reflect(platform::Reflection& r) override;

    static constexpr glm::vec4 kEngaged{0.5f, 0.5f, 0.5f, 1};
    static constexpr glm::vec4 kNotEngaged{1, 1, 1, 1};

    // The car's light objects each function switches.
    struct Lights {
        platform::Ref<platform::SceneObject> LambaRed;  // switched by Lamp
        platform::Ref<platform::SceneObject> Lamba2;    // switched by Lamp2
        // Found below the car "whichCar" names when the scene starts (switched-off parts
        // included); for a value outside 0..3 the scene's references stay.
        platform::Ref<platform::SceneObject> SinyalSol;
        platform::Ref<platform::SceneObject> SinyalSag;
        platform::Ref<platform::SceneObject> DortlulerLight;
    };
    // The dashboard's indicator arrows.
    struct Arrows {
        platform::Ref<platform::SceneObject> AracIciSinyalSol;
        platform::Ref<platform::SceneObject> AracIciSinyalSag;
    };
    struct Sounds {
        platform::Ref<platform::SoundSource> sinyalSes;   // the tick of the left indicator and the hazard lights
        platform::Ref<platform::SoundSource> sinyalSes2;  // the tick of the right indicator
        platform::Ref<platform::SoundSource> siren1Ses;
        platform::Ref<platform::SoundSource> siren2Ses;  // also the buzzer-1 button's sound
        platform::Ref<platform::SoundSource> radioSes;
    };
    // The buttons' images, tinted to show whether their function is engaged.
    struct ButtonImages {
        platform::Ref<platform::Image> resim1;          // left-indicator button
        platform::Ref<platform::Image> resim2;          // right-indicator button
        platform::Ref<platform::Image> dortlulerResim;  // hazard button
        platform::Ref<platform::Image> Siren1I;
        platform::Ref<platform::Image> Siren2I;  // also tinted by the buzzer-1 button
        platform::Ref<platform::Image> radioI;
        platform::Ref<platform::Image> LampI;
        platform::Ref<platform::Image> LampII;
        platform::Ref<platform::Image> Buzzer2;
    };
    Lights lights;
    Arrows arrows;
    Sounds sounds;
    ButtonImages buttons;

    void Siren1();
    void Siren2();
    void Buzzer1();  // the same as Siren2: the same flag, sound and image
    void Buzzer2ON();
    void Buzzer2OFF();
    void Radio();
    void Lamp();
    void Lamp2();
    // Left, right and hazard exclude one another: a press switches its own function on or off
    // and cancels the other two.
    void SinyalSolON();
    void SinyalSagON();
    void Dortluler();

protected:
    void start() override;

private:
    struct Indicator;  // one side's flag, tick, image, light and arrow
    Indicator left();
    Indicator right();
    void indicatorPress(const Indicator& own, const Indicator& other);
    void cancelHazard();

    static void toggle(bool& flag, const platform::Ref<platform::SoundSource>& sound,
                       const platform::Ref<platform::Image>& image);
    static void switchGroup(bool& flag, const platform::Ref<platform::SceneObject>& group,
                            const platform::Ref<platform::Image>& image);
    static void tint(const platform::Ref<platform::Image>& image, bool engaged);
    static void show(const platform::Ref<platform::SceneObject>& o, bool on);
    static void play(const platform::Ref<platform::SoundSource>& s);
    static void stop(const platform::Ref<platform::SoundSource>& s);

    bool buton1Press = true;   // the left indicator is off
    bool buton2Press = true;   // the right indicator is off
    bool dortluPress = true;   // the hazard lights are off
    bool siren = false;        // LambaRed is on
    bool lampOK = false;       // Lamba2 is on
    bool siren2 = false;       // siren 1 is sounding
    bool siren3 = false;       // siren 2 is sounding
    bool radioTelsiz = false;  // the radio is playing
};

}  // namespace vehicle
