/*
 * Switches a car between four views and plays the clips and sounds of its steering wheel and
 * opening parts. CameraDegis and showView both store the view in sayi and end in applyView, which
 * writes one row of kViews to the scene; shown and restore save and put back the same settings
 * without that table. The door, boot and bonnet handlers each bundle their references into a Part
 * and start the shared open or close coroutine on it. Empty references are skipped throughout.
 */
#include "vehicle/ZarvoCamera.h"

#include "core/SceneNames.h"
#include "platform/reflect/Reflection.h"

namespace vehicle {
namespace {

namespace names = core::names;

// One row of the view table: what each view switches, in the order it is switched.
struct ViewRow {
    // The rows of kViews fill these fields by position, so a flag added or moved here must be
    // added or moved in all four rows. A row's index is its view number: row 1 turns on Camera2,
    // IcKamera and IcDireksiyon, turns the rest off and sets the engine to 0.7.
    bool chase, camera2, camera3, camera4, interior, outsideWheel, insideWheel, secondGauge, driver;
    float engineVolume;
};
// clang-format off
constexpr ViewRow kViews[] = {
    {true, false, false, false, false, true, false, true, true, ZarvoCamera::kOutsideVolume},
    {false, true, false, false, true, false, true, false, false, ZarvoCamera::kInteriorVolume},
    {false, false, true, false, false, true, false, true, false, ZarvoCamera::kOutsideVolume},
    {false, false, false, true, false, true, false, true, true, ZarvoCamera::kOutsideVolume},
};
// clang-format on

void show(const platform::Ref<platform::SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}

void clickable(const platform::Ref<platform::Button>& b, bool on) {
    if (b) b->setClickable(on);
}

}  // namespace

void ZarvoCamera::reflect(platform::Reflection& r) {
    r.operation("CameraDegis", this, &ZarvoCamera::CameraDegis);
    r.operation("KapilarAc", this, &ZarvoCamera::KapilarAc);
    r.operation("KapilarKapat", this, &ZarvoCamera::KapilarKapat);
    r.operation("BagajAc", this, &ZarvoCamera::BagajAc);
    r.operation("BagajKapat", this, &ZarvoCamera::BagajKapat);
    r.operation("KaputAc", this, &ZarvoCamera::KaputAc);
    r.operation("KaputKapat", this, &ZarvoCamera::KaputKapat);
    r.operation("DireksiyonSolButon", this, &ZarvoCamera::DireksiyonSolButon);
    r.operation("DireksiyonSolButonBirak", this, &ZarvoCamera::DireksiyonSolButonBirak);
    r.operation("DireksiyonSagButon", this, &ZarvoCamera::DireksiyonSagButon);
    r.operation("DireksiyonSagButonBirak", this, &ZarvoCamera::DireksiyonSagButonBirak);
    r.field("sayi", sayi);
    r.field("click", click);
    r.field("Camera1", Camera1);
    r.field("Camera2", Camera2);
    r.field("Camera3", Camera3);
    r.field("Camera4", Camera4);
    r.field("IcKamera", IcKamera);
    r.field("DireksiyonGenel", DireksiyonGenel);
    r.field("IcDireksiyon", IcDireksiyon);
    r.field("Gosterge2", Gosterge2);
    r.field("CarKarakter", CarKarakter);
    r.field("EngineSes", EngineSes);
    r.field("DireksiyonAnim", DireksiyonAnim);
    r.field("kapilar", kapilar);
    r.field("Bagaj", Bagaj);
    r.field("kaput", kaput);
    r.field("bagajOpenSes", bagajOpenSes);
    r.field("bagajCloseSes", bagajCloseSes);
    r.field("kapilarButon1", kapilarButon1);
    r.field("bagajButon1", bagajButon1);
    r.field("kaputButon1", kaputButon1);
    r.field("kapilarButon2", kapilarButon2);
    r.field("bagajButon2", bagajButon2);
    r.field("kaputButon2", kaputButon2);
    r.field("kapilarImage1", kapilarImage1);
    r.field("bagajImage1", bagajImage1);
    r.field("kaputImage1", kaputImage1);
    r.field("kapilarImage2", kapilarImage2);
    r.field("bagajImage2", bagajImage2);
    r.field("kaputImage2", kaputImage2);
}

void ZarvoCamera::CameraDegis() {
    if (click) click->play();
    sayi = sayi == 3 ? 0 : sayi + 1;
    // The check is on the new value: 2 becomes 3 and is shown, 3 wraps to 0, but 5 becomes 6 and
    // switches nothing. It also guards the unchecked index in applyView.
    if (sayi < 0 || sayi > 3) return;
    applyView(sayi);
}

void ZarvoCamera::showView(int view) {
    if (view < 0 || view > 3) return;
    // Storing the view keeps the button in step: after showView(2) the next CameraDegis shows view
    // 3.
    sayi = view;
    applyView(view);
}

// The order pairs each object with its slot in Shown::objects, so shown and restore must both go
// through this list. Camera1 is not in it because its component is switched, not its object.
std::array<const platform::Ref<platform::SceneObject>*, 8> ZarvoCamera::viewObjects() const {
    return {&Camera2, &Camera3, &Camera4, &IcKamera, &DireksiyonGenel, &IcDireksiyon, &Gosterge2, &CarKarakter};
}

ZarvoCamera::Shown ZarvoCamera::shown() const {
    // A missing object reads as off and a missing EngineSes as kOutsideVolume; restore skips empty
    // references, so these values then change nothing.
    Shown s{sayi, Camera1 && Camera1->enabled(), {}, EngineSes ? EngineSes->volume() : kOutsideVolume};
    const auto objects = viewObjects();
    for (std::size_t i = 0; i < objects.size(); ++i) s.objects[i] = *objects[i] && (*objects[i])->activeSelf();
    return s;
}

void ZarvoCamera::restore(const Shown& s) {
    // Does not go through applyView, because the saved state may match no row: with view 0 showing
    // and the driver out of the car, row 0 would bring CarKarakter back.
    sayi = s.view;
    if (Camera1) Camera1->setEnabled(s.chase);
    const auto objects = viewObjects();
    for (std::size_t i = 0; i < objects.size(); ++i) show(*objects[i], s.objects[i]);
    if (EngineSes) EngineSes->setVolume(s.engineVolume);
}

void ZarvoCamera::applyView(int view) {
    const ViewRow& v = kViews[view];
    if (Camera1) Camera1->setEnabled(v.chase);
    show(Camera2, v.camera2);
    show(Camera3, v.camera3);
    show(Camera4, v.camera4);
    show(IcKamera, v.interior);
    show(DireksiyonGenel, v.outsideWheel);
    show(IcDireksiyon, v.insideWheel);
    show(Gosterge2, v.secondGauge);
    show(CarKarakter, v.driver);
    if (EngineSes) EngineSes->setVolume(v.engineVolume);
}

ZarvoCamera::Part ZarvoCamera::doors() {
    return {kapilar,
            kapilarButon1,
            kapilarButon2,
            kapilarImage1,
            kapilarImage2,
            names::kClipKapilarAcik,
            names::kClipKapilarAcikKapali};
}

ZarvoCamera::Part ZarvoCamera::boot() {
    return {
        Bagaj, bagajButon1, bagajButon2, bagajImage1, bagajImage2, names::kClipArabaArka, names::kClipArabaArkaKapan};
}

ZarvoCamera::Part ZarvoCamera::bonnet() {
    return {
        kaput, kaputButon1, kaputButon2, kaputImage1, kaputImage2, names::kClipArabaKaput, names::kClipArabaKaputKapan};
}

// Part is taken by value so that the coroutine keeps its own copy across the wait; a reference
// would outlive the temporary that doors(), boot() or bonnet() returns.
platform::Sequence ZarvoCamera::open(Part p) {
    if (p.animation) p.animation->play(p.openClip);
    if (bagajOpenSes) bagajOpenSes->play();
    // Blocks a second press from starting another run during the wait. The button is switched on
    // again after its face is hidden, ready for when close shows that face.
    clickable(p.openButton, false);
    co_await wait(1);
    show(p.openFace, false);
    show(p.closeFace, true);
    clickable(p.openButton, true);
}

platform::Sequence ZarvoCamera::close(Part p) {
    if (p.animation) p.animation->play(p.closeClip);
    clickable(p.closeButton, false);
    co_await wait(1);
    if (bagajCloseSes) bagajCloseSes->play();
    show(p.openFace, true);
    show(p.closeFace, false);
    clickable(p.closeButton, true);
}

// Each part blocks its own button only, so the doors, boot and bonnet can move at the same time.
void ZarvoCamera::KapilarAc() { run(open(doors())); }
void ZarvoCamera::KapilarKapat() { run(close(doors())); }
void ZarvoCamera::BagajAc() { run(open(boot())); }
void ZarvoCamera::BagajKapat() { run(close(boot())); }
void ZarvoCamera::KaputAc() { run(open(bonnet())); }
void ZarvoCamera::KaputKapat() { run(close(bonnet())); }

void ZarvoCamera::playSteering(std::string_view clip) {
    if (DireksiyonAnim) DireksiyonAnim->play(clip);
}

void ZarvoCamera::DireksiyonSolButon() { playSteering(names::kClipDireksiyonSol); }
void ZarvoCamera::DireksiyonSolButonBirak() { playSteering(names::kClipDireksiyonSolTers); }
void ZarvoCamera::DireksiyonSagButon() { playSteering(names::kClipDireksiyonSag); }
void ZarvoCamera::DireksiyonSagButonBirak() { playSteering(names::kClipDireksiyonSagTers); }

}  // namespace vehicle
