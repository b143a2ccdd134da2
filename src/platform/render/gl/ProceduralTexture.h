#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The world's textures, painted in code as RGBA8 tiles. Colours are near white where the
// material's colour should show through, since the renderer multiplies the two.
class ProceduralTexture {
public:
    // How the renderer lays a texture on a surface.
    enum class Mapping {
        MeshUv,    // the mesh's own 0..1 coordinates (bay marks, mirrors)
        PerMetre,  // tiles of tileMetres on every side, whatever the object's size (facades, checks)
        Road,      // across the surface's short side once, along its long side per tileMetres
    };

    int size = 0;  // square, pixels
    std::vector<std::uint8_t> rgba;
    Mapping mapping = Mapping::MeshUv;
    float tileMetres = 1;
    bool cutout = false;  // transparent texels are not drawn

    // One of "asphalt", "windows", "checker", "parkingBay"; an empty texture for other names.
    static ProceduralTexture make(std::string_view name);
};

}  // namespace platform
