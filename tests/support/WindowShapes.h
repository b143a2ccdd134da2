#pragma once
// The window shapes and UI scales the layout checks go through: every menu and the HUD must
// hold at each.

namespace testsupport {

struct Shape {
    const char* name;
    int width, height;
};
// clang-format off
inline constexpr Shape kShapes[] = {
    {"4:3", 1024, 768}, {"16:10", 1280, 800}, {"16:9", 1280, 720}, {"21:9", 2560, 1080}, {"portrait", 720, 1280},
};
// clang-format on
// The player's UI scale, smallest and largest, and the design's own fit.
inline constexpr float kUiScales[] = {0.75f, 1.0f, 1.5f};

}  // namespace testsupport
