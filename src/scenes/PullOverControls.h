#pragma once

namespace frontend {
class LanguagePolis;
}
namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// The pull-over on the driving screen: the controller TutuklanmaGenel on `scripts` with its
// whistle, handcuff and click sounds; the sensor script on each police car's "Tutuklanma"; in
// `panel`, the pull-over button (hidden until a traffic car is in range); and in `menus`, where the
// keyboard and pad focus reach it, the arrest menu with the two speech panels, the licence card
// and the ARREST and RELEASE buttons. Keys and a pad's buttons fire the same bindings as a click:
// P / d-pad up pulls over, J / X arrests (jail), G / B releases (go), and so does Esc, the way back
// out of the menu; while the menu is open they win over the equipment's keys, being drawn later.
// Captions go to `language`.
void buildPullOverControls(platform::Scene& scene, platform::SceneObject& scripts, platform::SceneObject& panel,
                           platform::SceneObject& menus, frontend::LanguagePolis& language);

}  // namespace scenes
