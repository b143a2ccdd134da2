#pragma once
#include <vector>

namespace app {

// The game's icon (the shapes of data/org.devriye.Devriye.svg) painted as SIZE x SIZE RGBA
// pixels, rows from the top: the window's icon and the installed PNGs come from the same shapes.
std::vector<unsigned char> paintGameIcon(int size);

}  // namespace app
