#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/ProceduralTexture.h"

namespace platform {

// The GPU textures of the world by name: the procedural ones, painted on first use, and the
// pictures that mirror cameras render into (a material whose texture names a camera's render
// texture shows that camera's view, mirrored).
class TextureLibrary {
public:
    struct Texture {
        GLuint id = 0;
        ProceduralTexture::Mapping mapping = ProceduralTexture::Mapping::MeshUv;
        float tileMetres = 1;
        bool cutout = false;
        bool mirrored = false;
    };
    struct RenderTarget {
        GLuint framebuffer = 0, color = 0;
        int width = 0, height = 0;
        std::uint32_t asked = 0;  // how often renderTarget() gave it out to be drawn into
    };

    TextureLibrary() = default;
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;
    ~TextureLibrary();

    // The texture of that name, or nullptr when no texture has it (the surface is plain).
    const Texture* find(std::string_view name);
    // The render target of that name, created on first use at `size` (held to the largest size),
    // to draw into.
    const RenderTarget& renderTarget(const std::string& name, glm::ivec2 size);
    // The render target of that name, to show its picture; nullptr if there is none.
    const RenderTarget* findRenderTarget(std::string_view name) const;

    static constexpr glm::ivec2 kLargestTarget{512, 256};

private:
    std::map<std::string, Texture, std::less<>> textures_;
    std::map<std::string, RenderTarget, std::less<>> targets_;
    // One depth buffer, of the largest size, for every target: each view clears depth before it
    // draws, and the shops' part pictures alone make some forty targets.
    GLuint targetDepth_ = 0;
};

}  // namespace platform
