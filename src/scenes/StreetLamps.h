#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

// Street lamps on the pavements, one each side at the middle of every road of the lane graph,
// below "GenelMap/StreetLamps": dynamic bodies standing on a footing that topple when the car
// hits them, each with `SokakLambasi`, so a knocked lamp goes 10 s after the car first hit it.
void buildStreetLamps(platform::SceneObject& city);

}  // namespace scenes
