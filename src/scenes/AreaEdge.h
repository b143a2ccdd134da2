#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

// Rings an area with green hills a little beyond everything it draws, and a solid bank at
// their foot, so its world ends where the eye and the car can tell. Built as children of the
// area's object (switched with it); call once the area is built, since its extent is read then.
// `ground` is the height of the area's ground in the area's own coordinates.
void buildAreaEdge(platform::SceneObject& area, float ground = 0);

}  // namespace scenes
