#include "scenes/GarageCameraRig.h"

#include <array>

#include "garage/GarageTarget.h"
#include "garage/ZarvoColor.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/render/Light.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneParts.h"
#include "scenes/UiParts.h"

namespace scenes {
namespace {

using glm::vec3;
using platform::SceneObject;

// The sway turns round below a camera x of 3.8 and above 4.2, so its ends lie outside that band;
// they stand back far enough for the main menu to show the whole car between its buttons.
constexpr vec3 kSwayEnd{3.3f, 2.0f, 8.6f};
constexpr vec3 kSwayEnd2{4.8f, 1.9f, 8.2f};
// The look point's markers hang from a point above the garage floor's origin.
constexpr vec3 kLookOrigin{0, 1.0f, 0};
// Until a section is chosen the camera looks at the car's middle.
constexpr vec3 kCarMiddle{0, 0.6f, 0};
constexpr float kMenuSeconds = 0.3f;

// The operation of each section tab, in GarageSection order. The character tab goes back to the
// overview, the one view that shows the officer.
constexpr std::array<const char*, kGarageSectionCount> kSectionOperations = {
    "AnimColors",   "AnimWindow", "AnimSpoilers",   "AnimWheels",     "AnimPlate",
    "AnimStickers", "AnimCamber", "AnimBackDetail", "AnimLightColor", "BackDon"};

platform::Animation& menuAnimation(SceneObject& sections, const char* name, platform::AnimatedProperty property,
                                   glm::vec3 from, glm::vec3 to) {
    auto& animation = sections.add<platform::Animation>();
    animation.playAutomatically = false;
    animation.addClip(name, kMenuSeconds).track("", property).key(0, from).key(kMenuSeconds, to);
    return animation;
}

void buildMenuAnimations(const GarageShopContext& c, garage::ZarvoColor& z) {
    SceneObject& sections = *c.sections[0].panel->parent();
    const glm::vec2 at = sections.get<platform::RectTransform>()->anchoredPosition;
    const vec3 home{at, 0};
    using P = platform::AnimatedProperty;
    z.garageView.colorAnim = menuAnimation(sections, "ColorMenuIn", P::AnchoredPosition, home + vec3(900, 0, 0), home);
    z.garageView.windowAnim =
        menuAnimation(sections, "WindowMenuIn", P::AnchoredPosition, home + vec3(0, 700, 0), home);
    z.garageView.spoilerAnim =
        menuAnimation(sections, "SpoilerMenuIn", P::AnchoredPosition, home + vec3(900, -300, 0), home);
    z.garageView.wheelAnim = menuAnimation(sections, "WheelMenuIn", P::LocalScale, vec3(0.6f, 0.6f, 1), vec3(1));
}

void buildMarkers(const GarageShopContext& c, garage::ZarvoColor& z) {
    SceneObject& markers = c.scene.create("CameraMarkers");
    const vec3 firstLook = c.car.root->transform().position() + kCarMiddle;
    c.camera.transform().lookAt(firstLook);
    z.garageView.camera = c.camera;
    z.garageView.targetNew = addEmpty(markers, "SwayEnd", kSwayEnd);
    z.garageView.targetNew2 = addEmpty(markers, "SwayEnd2", kSwayEnd2);
    z.garageView.git = addEmpty(markers, "Station", c.camera.transform().position());
    z.garageView.burayaBak = addEmpty(markers, "LookPoint", firstLook);
    SceneObject& look = c.scene.create("LookMarkers");
    look.transform().setPosition(kLookOrigin);
    z.garageView.burayaBakDef = addEmpty(look, "LookStation", firstLook - kLookOrigin);
}

void bindButtons(const GarageShopContext& c, garage::ZarvoColor& z) {
    for (std::size_t i = 0; i < c.sections.size(); ++i) {
        ui::onClick(*c.sections[i].tab, z, kSectionOperations[i]);
        ui::onClick(*c.sections[i].close, z, "BackDon");
    }
    ui::onClick(c.garageButton, z, "GarageHareket");
    ui::onClick(c.backButton, z, "BackDon");
}

void buildShowroomSpot(const GarageShopContext& c) {
    SceneObject& spot = c.scene.create("ShowroomSpot");
    spot.transform().setPosition({-5, 6.5f, 6});
    auto& light = spot.add<platform::Light>();
    light.type = platform::Light::Type::Spot;
    light.range = 16;
    light.spotAngle = 40;
    light.intensity = 0.6f;
    // Its cone's full core holds the whole car, and its rim falls on the floor's grid.
    light.perVertex = true;
    spot.add<garage::GarageTarget>().target = c.car.root;
}

}  // namespace

void buildGarageCameraRig(const GarageShopContext& c, garage::ZarvoColor& z) {
    buildMarkers(c, z);
    buildMenuAnimations(c, z);
    auto& animator = c.car.root->add<platform::Animator>();
    animator.addState("Showroom");
    z.garageView.carAnimator = animator;
    bindButtons(c, z);
    buildShowroomSpot(c);
}

}  // namespace scenes
